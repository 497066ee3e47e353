// The genetic search off the page's thread: one run per message, each
// scored generation posted as it comes. The page stops a run by ending this
// worker and starting another.
'use strict';
importScripts('motor.js');

const pronto = criarMotor();

self.onmessage = async (evento) => {
  const { tabuleiro, semente } = evento.data;
  const motor = await pronto;
  const inicio = performance.now();
  const texto = motor.resolverGenetico(tabuleiro, semente, (geracao) => {
    self.postMessage({ tipo: 'geracao', geracao: JSON.parse(geracao) });
  });
  self.postMessage({ tipo: 'fim', fim: JSON.parse(texto), ms: performance.now() - inicio });
};
