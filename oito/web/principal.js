// The page: a board, the three methods on it side by side, the genetic
// search's convergence as it runs, each solution played step by step, and
// the batches' findings. The engine (motor.js, motor.cpp) answers in JSON;
// each part of the page is a module of its own, all handed one state object.
import { criarEstado } from './estado.js';
import * as tabuleiro from './tabuleiro.js';
import * as parametros from './parametros.js';
import * as metodos from './metodos.js';
import * as grafico from './grafico.js';
import * as toque from './toque.js';
import * as compartilhar from './compartilhar.js';
import * as lotes from './lotes.js';

// Main-thread tasks over 50 ms, as the browser reports them.
window.tarefasLongas = [];
try {
  new PerformanceObserver((lista) => {
    for (const t of lista.getEntries()) window.tarefasLongas.push(t.duration);
  }).observe({ entryTypes: ['longtask'] });
} catch (e) {
  // A browser without long-task timing shows the page all the same.
}

async function iniciar() {
  const achados = lotes.carregar();
  // criarMotor comes from motor.js, a plain script loaded before this one.
  const estado = criarEstado(await criarMotor());
  parametros.montar(estado);
  tabuleiro.montar(estado);
  metodos.montar(estado);
  grafico.montar(estado);
  toque.montar(estado);
  compartilhar.montar(estado);
  compartilhar.repetirDoEndereco(estado);
  // Milliseconds from the start of loading to the first board and its optimum on screen.
  window.primeiroResultado = performance.now();
  lotes.mostrar(estado, await achados);
  document.body.dataset.pronto = 'sim';
}

iniciar();
