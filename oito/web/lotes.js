// The batches' findings, from the data file the manual's tables are
// printed from (lotes.csv, docs/dados/lotes.csv in the repository): the
// depth-first search of every board by band of optimum, and the genetic
// search on the menu boards and on random ones; each table with its excess
// drawn as bars.
import { $ } from './estado.js';
import * as tabelas from './tabelas.js';
import { numero, porCento as emPorCento } from './formato.js';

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

// The data file's figures are written by numero(), from their text as the
// file has it. Every run solved reads as a whole 100.
const porCento = (texto) => emPorCento(texto === '100.0' ? '100' : texto);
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
    barras: {
      nome: 'excesso mediano sobre o ótimo (movimentos), por faixa da distância ótima',
      series: ['excesso mediano'],
      valores: faixas.map((l) => [Number(l.excesso_mediana)]),
    },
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
      nome: 'excesso mediano sobre o ótimo (movimentos), por tabuleiro',
      series: ['movimentos contados', 'caminho limpo'],
      valores: todas.map((l) => [Number(l.excesso_mediana), Number(l.excesso_limpo_mediana)]),
    },
  };
}

// The bars as HTML, so that they reflow and keep the page's type size at
// every width: one row per table row, its words, a bar per series and the
// first series' value.
function graficoDeBarras(tabela) {
  const { nome, series, valores } = tabela.barras;
  const maximo = Math.max(1, ...valores.flat());
  const grafico = document.createElement('figure');
  grafico.className = series.length > 1 ? 'barras duas' : 'barras';
  grafico.setAttribute('aria-label', nome);
  const titulo = document.createElement('figcaption');
  titulo.textContent = nome;
  const legenda = document.createElement('p');
  legenda.className = 'legenda';
  series.forEach((s, k) => {
    const item = document.createElement('span');
    item.className = `serie-${k}`;
    item.textContent = s;
    legenda.append(item);
  });
  grafico.append(titulo, legenda);
  valores.forEach((v, i) => {
    const linha = document.createElement('div');
    linha.className = 'barra';
    const rotulo = document.createElement('span');
    rotulo.textContent = tabela.linhas[i][0];
    const trilho = document.createElement('span');
    trilho.className = 'trilho';
    v.forEach((x, k) => {
      const b = document.createElement('span');
      b.className = `serie-${k}`;
      b.style.width = `${(100 * x) / maximo}%`;
      b.dataset.valor = x;
      trilho.append(b);
    });
    const valor = document.createElement('span');
    valor.className = 'valor';
    valor.textContent = v.map((x) => numero(String(x))).join(' / ');
    linha.append(rotulo, trilho, valor);
    grafico.append(linha);
  });
  return grafico;
}

export function mostrar(estado, linhas) {
  const limite = estado.tabela.find((p) => p.nome === 'profundidade').padrao;
  const lugar = $('lotes');
  lugar.replaceChildren();
  for (const tabela of [tabelaDaBusca(linhas, limite), tabelaDoGenetico(linhas)]) {
    const h = document.createElement('h3');
    h.textContent = tabela.titulo;
    const t = document.createElement('table');
    const cab = t.createTHead().insertRow();
    for (const c of tabela.colunas) cab.append(Object.assign(document.createElement('th'), { textContent: c }));
    const corpo = t.createTBody();
    for (const l of tabela.linhas) {
      const tr = corpo.insertRow();
      l.forEach((v, i) => Object.assign(tr.insertCell(), { textContent: v }).setAttribute('data-rotulo', tabela.colunas[i]));
    }
    lugar.append(h, t, graficoDeBarras(tabela));
    tabelas.ajustar(t);
  }
}
