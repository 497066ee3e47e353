// The parameters panel, built from the engine's table of parameters (name,
// label, help, default, bounds or the names it may take, the methods that
// read it): a parameter the table gains shows here as it is.
import { $, avisar, nomeDoMetodo, resposta } from './estado.js';

const campo = (p) => $('p-' + p.nome);
const eNumero = (p) => typeof p.padrao === 'number';
const eEscolha = (p) => Array.isArray(p.escolhas);

// Which methods read it: every one, or those named.
function leitores(estado, p) {
  if (estado.metodos.every((m) => p.metodos.includes(m))) return 'todos os métodos';
  return p.metodos.map(nomeDoMetodo).join(', ');
}

// A name among those the engine lists, in a list of them; anything else in
// a text field, a whole number's with the numeric keyboard.
function criarEntrada(p) {
  if (!eEscolha(p)) {
    const entrada = document.createElement('input');
    entrada.autocomplete = 'off';
    entrada.spellcheck = false;
    if (eNumero(p)) entrada.inputMode = 'numeric';
    return entrada;
  }
  const lista = document.createElement('select');
  for (const nome of p.escolhas) lista.add(new Option(nome, nome));
  return lista;
}

// Sets a field; a name the list lacks (an address's) joins it, so that the
// field shows what was asked for and the engine says why it refuses it.
function colocar(p, valor) {
  const entrada = campo(p);
  const texto = String(valor);
  if (eEscolha(p) && ![...entrada.options].some((o) => o.value === texto)) entrada.add(new Option(texto, texto));
  entrada.value = texto;
}

function criarCampo(estado, p) {
  const rotulo = document.createElement('label');
  const texto = document.createElement('span');
  texto.textContent = p.rotulo;
  const para = document.createElement('small');
  para.textContent = leitores(estado, p);
  const entrada = criarEntrada(p);
  entrada.id = 'p-' + p.nome;
  entrada.dataset.nome = p.nome;
  entrada.value = p.padrao;
  entrada.title = `${p.opcao}: ${p.ajuda}`;
  const recusa = document.createElement('small');
  recusa.className = 'erro';
  recusa.setAttribute('aria-live', 'polite');
  rotulo.append(texto, para, entrada, recusa);
  return rotulo;
}

// A field's value as the engine reads it: a whole number as a number, a
// board as its nine digits, a name as it is; anything else as typed, for
// the engine to say what is wrong with it.
function valorDe(estado, p) {
  const bruto = campo(p).value.trim();
  if (eNumero(p)) return /^-?\d+$/.test(bruto) ? Number(bruto) : bruto;
  if (eEscolha(p)) return bruto;
  const lido = resposta(estado.motor.lerTabuleiro(bruto));
  return lido.erro ? bruto : lido.tabuleiro;
}

// Why the engine refuses a field's value alone (its kind or its own
// bounds), said under the field; null when it takes it.
function recusaDoCampo(estado, p, valor) {
  const { erro } = resposta(estado.motor.motivoDoValor(p.nome, JSON.stringify(valor)));
  const lugar = campo(p).parentElement.querySelector('.erro');
  lugar.textContent = erro ?? '';
  campo(p).setAttribute('aria-invalid', erro ? 'true' : 'false');
  return erro ? `${p.rotulo}: ${erro}` : null;
}

// Reads the panel: the values that differ from the defaults, and whether
// the engine takes them; says why not, by the field's label where one
// field alone is refused, else in the engine's words for the whole.
export function ler(estado) {
  const alterados = {};
  const recusas = [];
  for (const p of estado.tabela) {
    const valor = valorDe(estado, p);
    if (valor !== p.padrao) alterados[p.nome] = valor;
    const recusa = recusaDoCampo(estado, p, valor);
    if (recusa) recusas.push(recusa);
  }
  const texto = JSON.stringify(alterados);
  const { erro } = resposta(estado.motor.validarParametros(texto));
  const motivo = erro ? (recusas.length ? recusas.join('; ') : erro) : null;
  estado.parametros = { alterados, texto, recusa: motivo };
  $('estado-parametros').textContent = motivo ? `Parâmetros recusados: ${motivo}.` : '';
  $('estado-parametros').className = motivo ? 'erro' : '';
  avisar(estado, 'parametros');
}

// Sets the fields named in `valores` (the address's, say), then reads the panel.
export function definir(estado, valores) {
  for (const p of estado.tabela) if (valores.has(p.nome)) colocar(p, valores.get(p.nome));
  ler(estado);
}

export function montar(estado) {
  $('parametros').replaceChildren(...estado.tabela.map((p) => criarCampo(estado, p)));
  $('form-parametros').addEventListener('change', () => ler(estado));
  $('form-parametros').addEventListener('submit', (e) => {
    e.preventDefault();
    ler(estado);
    avisar(estado, 'resolver');
  });
  $('padroes').addEventListener('click', () => {
    for (const p of estado.tabela) colocar(p, p.padrao);
    ler(estado);
  });
  ler(estado);
}
