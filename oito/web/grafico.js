// The genetic search's convergence chart: curva's own, drawn by the engine
// for each batch of generations on the axis of the whole run, so that the
// chart the run ends with is the last one shown while it ran.
import { $ } from './estado.js';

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

function contar(estado) {
  const n = feitas(estado);
  $('grafico').dataset.geracoes = n;
  const g = estado.corrida.ultima;
  $('geracao').textContent = g
    ? `geração ${g.geracao} de ${estado.corrida.geracoes}: melhor ${g.melhor}, média ${g.media.toFixed(1)}, ${g.registros} registros`
    : 'nenhuma execução';
}

// A batch of generations (json_do_lote_de_geracoes): the last one scored and
// the chart so far.
export function quadro(estado, lote) {
  estado.corrida.ultima = lote.ultima;
  estado.corrida.geracoes = lote.geracoes;
  contar(estado);
  mostrar(estado, lote.svg);
}

// The run done: its chart (the last batch's) and curva's table.
export function fim(estado, svg, csv) {
  estado.corrida.csv = csv;
  mostrar(estado, svg);
}

export function limpar(estado) {
  Object.assign(estado.corrida, { ultima: null, geracoes: 0, csv: '' });
  contar(estado);
  mostrar(estado, '');
}

export function montar(estado) {
  limpar(estado);
}
