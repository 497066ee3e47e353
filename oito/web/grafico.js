// The genetic search's convergence chart: curva's own, drawn by the engine
// for each batch of generations on the axis of the whole run, so that the
// chart the run ends with is the last one shown while it ran.
import { $ } from './estado.js';
import { contar, numero } from './formato.js';

// Said where the chart goes before a run has drawn it.
const ANTES = 'O gráfico aparece aqui quando o algoritmo genético roda: a melhor aptidão e a média de cada geração, e cada registro de solução.';

// The width the engine draws the chart at, in CSS pixels: the box's, so
// that the chart is shown at its own scale and its words at their size.
export function largura() {
  return Math.round(Math.min(960, Math.max(280, $('grafico').clientWidth || 800)));
}

// Generations scored so far in the run on the chart.
export function feitas(estado) {
  const u = estado.corrida.ultima;
  return u ? u.geracao + 1 : 0;
}

function mostrar(estado, svg) {
  if (svg === estado.corrida.svg) return;
  estado.corrida.svg = svg;
  $('grafico').innerHTML = svg;
}

function contarGeracoes(estado) {
  const n = feitas(estado);
  $('grafico').dataset.geracoes = n;
  const g = estado.corrida.ultima;
  $('geracao').textContent = g
    ? `geração ${numero(g.geracao)} de ${numero(estado.corrida.geracoes)}: melhor ${numero(g.melhor)}, média ${numero(g.media, 1)}, ${contar(g.registros, 'registro', 'registros')}`
    : ANTES;
  $('geracao').classList.toggle('dica', !g);
}

// A batch of generations (json_do_lote_de_geracoes): the last one scored and
// the chart so far.
export function quadro(estado, lote) {
  estado.corrida.ultima = lote.ultima;
  estado.corrida.geracoes = lote.geracoes;
  contarGeracoes(estado);
  mostrar(estado, lote.svg);
}

// The run done: its chart (the last batch's) and curva's table.
export function fim(estado, svg, csv) {
  estado.corrida.csv = csv;
  mostrar(estado, svg);
}

export function limpar(estado) {
  Object.assign(estado.corrida, { ultima: null, geracoes: 0, csv: '' });
  contarGeracoes(estado);
  mostrar(estado, '');
}

export function montar(estado) {
  limpar(estado);
}
