// The parameters panel, built from the engine's table of parameters (name,
// label, help, default, bounds, the methods that read it): a parameter the
// table gains shows here as it is.
import { $, avisar, resposta } from './estado.js';

const METODOS = { busca: 'busca', genetico: 'genético', otimo: 'ótimo' };

const campo = (p) => $('p-' + p.nome);
const eNumero = (p) => typeof p.padrao === 'number';

function criarCampo(p) {
  const rotulo = document.createElement('label');
  const texto = document.createElement('span');
  texto.textContent = p.rotulo;
  const para = document.createElement('small');
  para.textContent = p.metodos.map((m) => METODOS[m] ?? m).join(', ');
  const entrada = document.createElement('input');
  entrada.id = 'p-' + p.nome;
  entrada.dataset.nome = p.nome;
  entrada.value = p.padrao;
  entrada.autocomplete = 'off';
  entrada.spellcheck = false;
  entrada.title = `${p.opcao}: ${p.ajuda}`;
  if (eNumero(p)) entrada.inputMode = 'numeric';
  rotulo.append(texto, para, entrada);
  return rotulo;
}

// A field's value as the engine reads it: a whole number as a number, a
// board as its nine digits; anything else as typed, for the engine to say
// what is wrong with it.
function valorDe(estado, p) {
  const bruto = campo(p).value.trim();
  if (eNumero(p)) return /^-?\d+$/.test(bruto) ? Number(bruto) : bruto;
  const lido = resposta(estado.motor.lerTabuleiro(bruto));
  return lido.erro ? bruto : lido.tabuleiro;
}

// Reads the panel: the values that differ from the defaults, and whether
// the engine takes them; says why not.
export function ler(estado) {
  const alterados = {};
  for (const p of estado.tabela) {
    const valor = valorDe(estado, p);
    if (valor !== p.padrao) alterados[p.nome] = valor;
  }
  const texto = JSON.stringify(alterados);
  const { erro } = resposta(estado.motor.validarParametros(texto));
  estado.parametros = { alterados, texto, recusa: erro ?? null };
  $('estado-parametros').textContent = erro ? `Parâmetros recusados: ${erro}.` : '';
  $('estado-parametros').className = erro ? 'erro' : '';
  avisar(estado, 'parametros');
}

// Sets the fields named in `valores` (the address's, say), then reads the panel.
export function definir(estado, valores) {
  for (const p of estado.tabela) if (valores.has(p.nome)) campo(p).value = valores.get(p.nome);
  ler(estado);
}

export function montar(estado) {
  $('parametros').replaceChildren(...estado.tabela.map(criarCampo));
  $('form-parametros').addEventListener('change', () => ler(estado));
  $('form-parametros').addEventListener('submit', (e) => {
    e.preventDefault();
    ler(estado);
    avisar(estado, 'resolver');
  });
  $('padroes').addEventListener('click', () => {
    for (const p of estado.tabela) campo(p).value = p.padrao;
    ler(estado);
  });
  ler(estado);
}
