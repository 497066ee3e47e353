// The batches' findings, from the data file the manual's tables are
// printed from (lotes.csv, docs/dados/lotes.csv in the repository): the
// depth-first search of every board by band of optimum, and the genetic
// search on the menu boards and on random ones; each table with its excess
// drawn as bars.
import { $ } from './estado.js';

// The rows of a CSV without quoted fields, each an object by the header's names.
function lerCsv(texto) {
  const [cabecalho, ...linhas] = texto.trim().split('\n');
  const nomes = cabecalho.split(',');
  return linhas.map((l) => Object.fromEntries(l.split(',').map((v, i) => [nomes[i], v])));
}

export async function carregar() {
  const r = await fetch('lotes.csv');
  if (!r.ok) throw new Error(`lotes.csv: ${r.status}`);
  return lerCsv(await r.text());
}

// As written, in Portuguese: 181.440, 96,3.
const numero = (texto) => (/^\d+$/.test(texto) ? Number(texto).toLocaleString('pt-BR') : texto.replace('.', ','));
// Every run solved reads as a whole 100.
const porCento = (texto) => (texto === '100.0' ? '100' : numero(texto)) + '%';
const faixa = (f) => (f ? f.replace('-', ' a ') : 'todos');

function tabelaDaBusca(linhas, limite) {
  const faixas = linhas.filter((l) => l.lote === 'todos');
  const todos = faixas.find((l) => !l.faixa_otimo);
  return {
    titulo: `Busca em profundidade em todos os ${numero(todos.execucoes)} tabuleiros resolvíveis, por faixa da distância ótima`,
    colunas: ['distância ótima', 'tabuleiros', `resolvidos em até ${limite}`, 'profundidade mediana', 'excesso mediano'],
    linhas: faixas.map((l) => [
      faixa(l.faixa_otimo),
      numero(l.execucoes),
      `${numero(l.resolvidas)} (${porCento(l.sucesso)})`,
      numero(l.movimentos_mediana),
      numero(l.excesso_mediana),
    ]),
    barras: { nome: 'excesso mediano sobre o ótimo (movimentos)', valores: faixas.map((l) => [Number(l.excesso_mediana)]) },
  };
}

function tabelaDoGenetico(linhas) {
  const menu = linhas.filter((l) => l.lote === 'menu');
  const tabuleiros = menu.filter((l) => l.tabuleiro !== 'todos');
  const aleatorios = linhas.filter((l) => l.lote === 'aleatorios');
  const nome = (l) => {
    if (l.tabuleiro !== 'todos') return `${tabuleiros.indexOf(l) + 1} ${l.tabuleiro}`;
    if (l.lote === 'menu') return `os ${tabuleiros.length} juntos`;
    return `${numero(l.execucoes)} aleatórios (ótimo mediano ${numero(l.otimo_mediana)})`;
  };
  const resolvidos = (l) =>
    `${numero(l.resolvidas)} de ${numero(l.execucoes)}` + (l.tabuleiro === 'todos' ? ` (${porCento(l.sucesso)})` : '');
  const todas = [...menu, ...aleatorios];
  return {
    titulo: `Algoritmo genético: ${numero(tabuleiros[0].execucoes)} execuções de cada tabuleiro do menu, e ${numero(aleatorios[0].execucoes)} tabuleiros aleatórios`,
    colunas: ['tabuleiro', 'ótimo', 'resolvidos', 'movimentos: mediana (melhor)', 'excesso', 'limpos: mediana', 'excesso limpo', '1ª solução: geração mediana'],
    linhas: todas.map((l) => [
      nome(l),
      l.tabuleiro === 'todos' ? '' : numero(l.otimo_mediana),
      resolvidos(l),
      `${numero(l.movimentos_mediana)} (${numero(l.movimentos_melhor)})`,
      numero(l.excesso_mediana),
      numero(l.limpos_mediana),
      numero(l.excesso_limpo_mediana),
      numero(l.primeira_geracao_mediana),
    ]),
    barras: {
      nome: 'excesso mediano: movimentos contados (laranja) e limpos (azul)',
      valores: todas.map((l) => [Number(l.excesso_mediana), Number(l.excesso_limpo_mediana)]),
    },
  };
}

function graficoDeBarras(tabela) {
  const { nome, valores } = tabela.barras;
  const maximo = Math.max(1, ...valores.flat());
  const alt = 22;
  const L = 600;
  const rot = 230;
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('viewBox', `0 0 ${L} ${valores.length * alt + 30}`);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', nome);
  svg.classList.add('barras');
  const el = (tipo, atributos, texto) => {
    const e = document.createElementNS(ns, tipo);
    for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
    if (texto !== undefined) e.textContent = texto;
    svg.append(e);
  };
  el('text', { x: 0, y: 14, 'font-size': 13 }, nome);
  const cores = valores[0].length > 1 ? ['#d95f02', '#1b63b8'] : ['#1b63b8'];
  const altura = 16 / cores.length;
  valores.forEach((v, i) => {
    const y = 24 + i * alt;
    el('text', { x: 0, y: y + 14, 'font-size': 12 }, tabela.linhas[i][0]);
    const largura = (x) => ((L - rot - 40) * x) / maximo;
    v.forEach((x, k) => el('rect', { x: rot, y: y + 2 + k * (altura + 1), width: largura(x), height: altura, fill: cores[k] }));
    el('text', { x: rot + largura(v[0]) + 4, y: y + 12, 'font-size': 12 }, numero(String(v[0])));
  });
  return svg;
}

export function mostrar(estado, linhas) {
  const limite = estado.tabela.find((p) => p.nome === 'profundidade').padrao;
  const lugar = $('lotes');
  lugar.replaceChildren();
  for (const tabela of [tabelaDaBusca(linhas, limite), tabelaDoGenetico(linhas)]) {
    const h = document.createElement('h3');
    h.textContent = tabela.titulo;
    const rolar = document.createElement('div');
    rolar.className = 'rolar';
    const t = document.createElement('table');
    const cab = t.createTHead().insertRow();
    for (const c of tabela.colunas) cab.append(Object.assign(document.createElement('th'), { textContent: c }));
    const corpo = t.createTBody();
    for (const l of tabela.linhas) {
      const tr = corpo.insertRow();
      for (const v of l) tr.insertCell().textContent = v;
    }
    rolar.append(t);
    lugar.append(h, rolar, graficoDeBarras(tabela));
  }
}
