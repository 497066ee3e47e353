// The methods that may take seconds, off the page's thread: one method per
// message. The genetic search posts its batches of generations as they
// come, each with its chart so far drawn as wide as the page shows it
// (motor.cpp); every method then posts its end, with the time its call
// took. The page stops a run by ending this worker and starting another.
'use strict';
importScripts('motor.js');

const pronto = criarMotor();

function resolver(motor, { metodo, tabuleiro, semente, parametros, largura }) {
  if (metodo !== 'genetico') return motor.resolverProcura(metodo, tabuleiro, parametros);
  return motor.resolverGenetico(tabuleiro, semente, parametros, largura, (lote) => {
    self.postMessage({ tipo: 'geracoes', lote: JSON.parse(lote) });
  });
}

self.onmessage = async (evento) => {
  const motor = await pronto;
  const inicio = performance.now();
  const texto = resolver(motor, evento.data);
  self.postMessage({ tipo: 'fim', fim: JSON.parse(texto), ms: performance.now() - inicio });
};
