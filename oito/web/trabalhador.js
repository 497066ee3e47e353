// The genetic search off the page's thread: one run per message, the scored
// generations posted as they come, some at a time (motor.cpp's batches). The page stops a run by ending this
// worker and starting another.
'use strict';
importScripts('motor.js');

const pronto = criarMotor();

self.onmessage = async (evento) => {
  const { tabuleiro, semente, parametros } = evento.data;
  const motor = await pronto;
  const inicio = performance.now();
  const texto = motor.resolverGenetico(tabuleiro, semente, parametros, (lote) => {
    self.postMessage({ tipo: 'geracoes', geracoes: JSON.parse(lote) });
  });
  self.postMessage({ tipo: 'fim', fim: JSON.parse(texto), ms: performance.now() - inicio });
};
