// The board and its editor: the menu, a typed board, a random one, the
// blank moved by the arrow keys or a click. Which move a key or a click
// makes, and the board after it, the engine says.
import { $, avisar, ouvir, resposta } from './estado.js';
import { contar, numero } from './formato.js';

// The arrow keys, by the name of the move they make (the engine's names).
const SETAS = { ArrowUp: 'cima', ArrowDown: 'baixo', ArrowLeft: 'esquerda', ArrowRight: 'direita' };

export function desenhar(elemento, texto, recusado = false) {
  elemento.replaceChildren();
  elemento.classList.toggle('recusado', recusado);
  for (let casa = 0; casa < 9; ++casa) {
    const valor = texto[casa] ?? '';
    const celula = document.createElement('div');
    celula.className = valor === '0' ? 'casa branco' : valor ? 'casa' : 'casa vazia';
    celula.textContent = valor === '0' ? '' : valor;
    celula.dataset.casa = casa;
    celula.setAttribute('role', 'gridcell');
    elemento.append(celula);
  }
}

// The three distances (and the optimum, when given) as the engine names them.
export function listarDistancias(elemento, d, otimo) {
  const itens = d
    ? [
        ['peças trocadas', d.pecas_trocadas],
        ['distância de Manhattan', d.distancia_man],
        ['inversões', d.inversoes],
      ]
    : [];
  if (d && otimo !== undefined) itens.push(['distância ótima', otimo === null ? '—' : otimo]);
  elemento.replaceChildren();
  for (const [nome, valor] of itens) {
    const dt = document.createElement('dt');
    dt.textContent = nome;
    const dd = document.createElement('dd');
    dd.textContent = typeof valor === 'number' ? numero(valor) : valor;
    dd.dataset.nome = nome;
    elemento.append(dt, dd);
  }
}

function dizer(texto, erro = false) {
  $('mensagem').textContent = texto;
  $('mensagem').className = erro ? 'erro' : '';
}

// Measures the board toward the panel's goal; nothing while the engine
// refuses the panel.
function medir(estado) {
  const a = resposta(estado.motor.analisar(estado.tabuleiro, estado.parametros.texto));
  estado.analise = a.erro ? null : a;
  listarDistancias($('distancias'), estado.analise?.distancias, estado.analise?.otimo);
  if (!estado.analise) dizer(`Tabuleiro ${estado.tabuleiro}: sem medidas enquanto os parâmetros forem recusados.`, true);
  else if (a.resolvivel) dizer(`Tabuleiro ${a.tabuleiro}: resolvível em ${contar(a.otimo, 'movimento', 'movimentos')}, no mínimo.`);
  else dizer(`Tabuleiro ${a.tabuleiro}: impossível resolver: ${a.motivo}.`, true);
}

// Takes a board in any form the lab reads. A text that is no board is
// refused with the engine's reason, and the board there was goes with
// everything measured on it, so that nothing on screen belongs to another
// board. Returns whether it took it.
export function usar(estado, texto) {
  const lido = resposta(estado.motor.lerTabuleiro(texto));
  if (lido.erro) {
    Object.assign(estado, { tabuleiro: '', analise: null, recusaDoTabuleiro: lido.erro });
    desenhar($('tabuleiro'), '', true);
    listarDistancias($('distancias'), null);
    $('menu').value = '';
    dizer(`Tabuleiro inválido: ${lido.erro}.`, true);
    avisar(estado, 'tabuleiro');
    return false;
  }
  estado.tabuleiro = lido.tabuleiro;
  desenhar($('tabuleiro'), estado.tabuleiro);
  medir(estado);
  const opcao = [...$('menu').options].find((o) => o.value === estado.tabuleiro);
  $('menu').value = opcao ? opcao.value : '';
  avisar(estado, 'tabuleiro');
  return true;
}

// The move of code `mov`, when the board takes it.
function mover(estado, mov) {
  const passos = resposta(estado.motor.passos(estado.tabuleiro, String(mov), '{}'));
  const feito = passos.at(-1);
  if (!feito.recusado) usar(estado, feito.tabuleiro);
}

function sortearResolvivel(estado) {
  const t = [0, 1, 2, 3, 4, 5, 6, 7, 8];
  const sorte = new Uint32Array(9);
  crypto.getRandomValues(sorte);
  for (let i = 8; i > 0; --i) {
    const j = sorte[i] % (i + 1);
    [t[i], t[j]] = [t[j], t[i]];
  }
  const a = resposta(estado.motor.analisar(t.join(''), estado.parametros.texto));
  if (a.resolvivel === false) {
    // Exchanging two tiles flips the parity of the pairs out of order.
    const [x, y] = t.map((v, i) => [v, i]).filter(([v]) => v !== 0).slice(0, 2).map(([, i]) => i);
    [t[x], t[y]] = [t[y], t[x]];
  }
  return t.join('');
}

export function montar(estado) {
  const menu = $('menu');
  menu.add(new Option('—', ''));
  estado.conhecidos.menu.forEach((t, i) => menu.add(new Option(`${i + 1}: ${t}`, t)));
  estado.conhecidos.mais_dificeis.forEach((t, i) => {
    const { otimo } = resposta(estado.motor.analisar(t, '{}'));
    menu.add(new Option(`mais difícil ${i + 1} (${otimo}): ${t}`, t));
  });
  menu.addEventListener('change', () => menu.value && usar(estado, menu.value));
  $('form-digitado').addEventListener('submit', (e) => {
    e.preventDefault();
    usar(estado, $('digitado').value);
  });
  $('aleatorio').addEventListener('click', () => usar(estado, sortearResolvivel(estado)));
  $('tabuleiro').addEventListener('keydown', (e) => {
    if (!(e.key in SETAS)) return;
    e.preventDefault();
    mover(estado, estado.movimentos.indexOf(SETAS[e.key]));
  });
  $('tabuleiro').addEventListener('click', (e) => {
    const casa = e.target.dataset.casa;
    if (casa === undefined || !estado.tabuleiro) return;
    const { movimento } = resposta(estado.motor.movimentoAte(estado.tabuleiro, Number(casa)));
    if (movimento !== null) mover(estado, movimento);
  });
  // Other parameters stale the results, and may change the goal the board
  // is measured toward.
  ouvir(estado, 'parametros', () => estado.tabuleiro && usar(estado, estado.tabuleiro));
}
