// A solution played step by step: each method's path (the genetic search's
// genes with the refused ones, and its cleaned path), and the optimum's
// even when it did not run; every step as the engine replays it (`oito passos`).
import { $, nomeDoMetodo, ouvir, resposta } from './estado.js';
import { contar, numero } from './formato.js';
import { desenhar, listarDistancias } from './tabuleiro.js';

// Each path there is to play, in the order of the methods: [its value in
// the list, its name there, its moves].
function opcoes(estado) {
  const r = estado.resultados;
  const movimentos = (caminho) => contar(caminho.length, 'movimento', 'movimentos');
  const lista = [];
  for (const m of estado.metodos) {
    if (m === 'genetico') {
      if (!r.genetico?.resolvido) continue;
      lista.push(['genes', `genético: os genes, recusados incluídos (${movimentos(r.genetico.genes)})`, r.genetico.genes]);
      lista.push(['limpo', `genético: o caminho limpo (${movimentos(r.genetico.caminho)})`, r.genetico.caminho]);
    } else if (r[m]?.resolvido) lista.push([m, `${nomeDoMetodo(m)} (${movimentos(r[m].caminho)})`, r[m].caminho]);
    // The optimum is there to play even when it was not run.
    else if (m === 'otimo' && estado.analise?.resolvivel)
      lista.push(['otimo', `${nomeDoMetodo(m)} (${movimentos(estado.analise.caminho_otimo)})`, estado.analise.caminho_otimo]);
  }
  return lista;
}

function atualizar(estado) {
  const toque = estado.toque;
  const escolha = $('solucao');
  const antes = escolha.value;
  escolha.replaceChildren();
  toque.caminhos = {};
  for (const [valor, nome, caminho] of opcoes(estado)) {
    escolha.add(new Option(nome, valor));
    toque.caminhos[valor] = caminho;
  }
  if (toque.caminhos[antes]) escolha.value = antes;
  carregar(estado);
}

function carregar(estado) {
  const toque = estado.toque;
  pausar(estado);
  const caminho = toque.caminhos[$('solucao').value] ?? [];
  const passos = estado.analise
    ? resposta(estado.motor.passos(estado.tabuleiro, caminho.join(''), estado.parametros.texto))
    : [];
  toque.passos = Array.isArray(passos) ? passos : [];
  toque.atual = 0;
  $('deslizador').max = Math.max(0, toque.passos.length - 1);
  mostrar(estado);
}

function mostrar(estado) {
  const toque = estado.toque;
  const p = toque.passos[toque.atual];
  $('deslizador').value = toque.atual;
  if (!p) {
    $('tabuleiro-passo').replaceChildren();
    $('passo').textContent = '';
    listarDistancias($('distancias-passo'), null);
    return;
  }
  desenhar($('tabuleiro-passo'), p.tabuleiro, p.recusado);
  const total = toque.passos.length - 1;
  let texto = toque.atual === 0 ? `início (0 de ${numero(total)})` : `passo ${numero(toque.atual)} de ${numero(total)}: ${p.movimento}`;
  if (p.recusado) texto += ' (recusado: o branco não pode ir para lá)';
  if (p.objetivo) texto += ' — objetivo alcançado';
  $('passo').textContent = texto;
  $('passo').className = p.recusado ? 'erro' : '';
  listarDistancias($('distancias-passo'), p.distancias);
}

function irPara(estado, k) {
  const toque = estado.toque;
  toque.atual = Math.max(0, Math.min(toque.passos.length - 1, k));
  mostrar(estado);
}

function pausar(estado) {
  const toque = estado.toque;
  if (toque.relogio) clearInterval(toque.relogio);
  toque.relogio = null;
  $('tocar').textContent = '▶ tocar';
  $('tocar').setAttribute('aria-label', 'Tocar');
}

function tocar(estado) {
  const toque = estado.toque;
  if (toque.relogio) return pausar(estado);
  if (toque.atual >= toque.passos.length - 1) irPara(estado, 0);
  $('tocar').textContent = '⏸ pausar';
  $('tocar').setAttribute('aria-label', 'Pausar');
  toque.relogio = setInterval(() => {
    if (toque.atual >= toque.passos.length - 1) return pausar(estado);
    irPara(estado, toque.atual + 1);
  }, Number($('velocidade').value));
}

export function montar(estado) {
  const toque = estado.toque;
  const parado = (f) => () => {
    pausar(estado);
    f();
  };
  $('solucao').addEventListener('change', () => carregar(estado));
  $('tocar').addEventListener('click', () => tocar(estado));
  $('inicio').addEventListener('click', parado(() => irPara(estado, 0)));
  $('voltar').addEventListener('click', parado(() => irPara(estado, toque.atual - 1)));
  $('avancar').addEventListener('click', parado(() => irPara(estado, toque.atual + 1)));
  $('deslizador').addEventListener('input', parado(() => irPara(estado, Number($('deslizador').value))));
  $('velocidade').addEventListener('change', () => toque.relogio && (pausar(estado), tocar(estado)));
  ouvir(estado, 'resultados', atualizar);
}
