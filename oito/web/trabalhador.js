// The genetic search off the page's thread: one run per message, its
// batches of generations posted as they come, each with its chart so far
// drawn as wide as the page shows it (motor.cpp), then the run's end. The page stops a run by ending this
// worker and starting another.
'use strict';
importScripts('motor.js');

const pronto = criarMotor();

self.onmessage = async (evento) => {
  const { tabuleiro, semente, parametros, largura } = evento.data;
  const motor = await pronto;
  const inicio = performance.now();
  const texto = motor.resolverGenetico(tabuleiro, semente, parametros, largura, (lote) => {
    self.postMessage({ tipo: 'geracoes', lote: JSON.parse(lote) });
  });
  self.postMessage({ tipo: 'fim', fim: JSON.parse(texto), ms: performance.now() - inicio });
};
