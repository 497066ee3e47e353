// The methods table: each chosen method run on the board, its figures and
// its work as the engine counts it; the genetic search and the searches
// that may take seconds in a worker (trabalhador.js), one after another, so
// that the page stays responsive while they run. A run that cannot go runs
// nothing and says why, where it was asked for.
import { $, avisar, nomeDoMetodo, ouvir, resposta } from './estado.js';
import { contar, numero, segundos } from './formato.js';
import * as grafico from './grafico.js';
import * as tabelas from './tabelas.js';


const COLUNAS = ['método', 'movimentos', 'limpos', 'excesso', 'tempo', 'trabalho'];

// The methods the page's own thread runs, each over in a few milliseconds:
// the depth-first search keeps its memory in the page's Motor.
const NA_PAGINA = ['busca', 'otimo'];

// Iterative deepening may take seconds on a deep board: it runs when ticked, never by default.
const SO_QUANDO_MARCADO = ['aprofundamento'];

export function escolhidos() {
  return [...document.querySelectorAll('input[name=metodo]')].filter((c) => c.checked).map((c) => c.value);
}

export function escolher(lista) {
  for (const c of document.querySelectorAll('input[name=metodo]')) c.checked = lista.includes(c.value);
}

function dizer(texto, lugar = 'estado-metodos', erro = false) {
  $(lugar).textContent = texto;
  $(lugar).classList.toggle('erro', erro);
}

function novaSemente() {
  const v = new BigUint64Array(1);
  crypto.getRandomValues(v);
  return v[0].toString();
}

// The engine's words for a method's work, its counts in the page's format;
// the genetic search's led by its seed, digit for digit.
function trabalho(estado, m) {
  const r = estado.resultados[m];
  const partes = [];
  if (r.semente !== undefined) partes.push(`semente ${r.semente}`);
  if (r.interrompido) partes.push(r.interrompido);
  else {
    const dito = estado.trabalhos[m].replace(/\d+(?:\.\d+)?/g, (n) => numero(n));
    partes.push(r.resolvido ? dito : 'não encontrou solução; ' + dito);
  }
  return partes.join('; ');
}

function linha(estado, m) {
  const r = estado.resultados[m];
  if (r.interrompido) return [nomeDoMetodo(m), '—', '—', '—', '—', trabalho(estado, m)];
  return [
    nomeDoMetodo(m),
    r.resolvido ? numero(r.movimentos) : '—',
    r.resolvido ? numero(r.caminho.length) : '—',
    r.resolvido ? numero(r.excesso) : '—',
    segundos(r.tempo_cpu),
    trabalho(estado, m),
  ];
}

// The work's text, each count with its word ("458.204 gerados,", "b* 1,589")
// kept on one line (estilo.css), so that a narrow column breaks it between
// them only; its text as it was.
const CONTAGEM = /(?:b\* )?\d+(?:[.,]\d+)*(?: [^\s\d,;]+)?[,;]?/g;

function emPartes(texto) {
  const todo = document.createElement('span');
  let de = 0;
  for (const { 0: parte, index } of texto.matchAll(CONTAGEM)) {
    todo.append(texto.slice(de, index), Object.assign(document.createElement('span'), { className: 'parte', textContent: parte }));
    de = index + parte.length;
  }
  todo.append(texto.slice(de));
  return todo;
}

function mostrarTabela(estado) {
  const tabela = $('tabela-metodos');
  const corpo = tabela.tBodies[0];
  corpo.replaceChildren();
  for (const m of estado.metodos) {
    if (!estado.resultados[m]) continue;
    const tr = corpo.insertRow();
    tr.dataset.metodo = m;
    linha(estado, m).forEach((c, i) => {
      const td = tr.insertCell();
      if (COLUNAS[i] === 'trabalho') td.append(emPartes(c));
      else td.textContent = c;
      td.dataset.rotulo = COLUNAS[i];
    });
  }
  tabela.hidden = corpo.rows.length === 0;
  tabelas.ajustar(tabela);
}

function mudou(estado) {
  mostrarTabela(estado);
  avisar(estado, 'resultados');
}

// A method's answer (json_da_resposta), read, and the seconds it took;
// false, with the engine's reason said, when it refused.
function guardar(estado, metodo, r, segundos) {
  if (r.erro) {
    dizer(`Erro: ${r.erro}.`, 'estado-metodos', true);
    return false;
  }
  estado.resultados[metodo] = { ...resposta(r.resultado), tempo_cpu: segundos };
  estado.textos[metodo] = r.resultado;
  estado.trabalhos[metodo] = r.trabalho;
  return true;
}

function limpar(estado) {
  estado.resultados = {};
  estado.textos = {};
  estado.trabalhos = {};
  estado.execucao = null;
  dizer('');
  dizer('', 'estado-parametros-execucao');
  grafico.limpar(estado);
  mudou(estado);
}

// What stands in the table for a method the stop cut short: the genetic
// search's generations so far, a search's time so far, or nothing run.
function interrompido(estado, m, correndo) {
  const corrida = estado.corrida;
  if (!correndo) return { metodo: m, interrompido: 'não executado: parado antes' };
  if (m !== 'genetico')
    return { metodo: m, interrompido: `interrompido depois de ${segundos((performance.now() - corrida.inicio) / 1000)}` };
  const feitas = grafico.feitas(estado);
  return {
    metodo: m,
    semente: estado.execucao.semente,
    interrompido: `interrompido na geração ${numero(Math.max(0, feitas - 1))}`,
  };
}

export function parar(estado) {
  const corrida = estado.corrida;
  if (!corrida.trabalhador) return;
  corrida.trabalhador.terminate();
  corrida.trabalhador = null;
  $('parar').disabled = true;
  const [atual, ...depois] = corrida.fila;
  corrida.fila = [];
  estado.resultados[atual] = interrompido(estado, atual, true);
  for (const m of depois) estado.resultados[m] = interrompido(estado, m, false);
  const antes = segundos((performance.now() - corrida.inicio) / 1000);
  const feitas = grafico.feitas(estado);
  dizer(
    atual === 'genetico'
      ? `Algoritmo genético interrompido depois de ${contar(feitas, 'geração', 'gerações')}.`
      : `Execução parada durante ${nomeDoMetodo(atual)}, depois de ${antes}.`,
  );
  mostrarTabela(estado);
}

// What the worker is asked to run for method `m`.
function pedido(estado, m) {
  const { tabuleiro, parametros } = estado;
  if (m !== 'genetico') return { metodo: m, tabuleiro, parametros: parametros.texto };
  return { metodo: m, tabuleiro, semente: estado.execucao.semente, parametros: parametros.texto, largura: grafico.largura() };
}

function rodando(estado, m) {
  const nome = nomeDoMetodo(m);
  if (m === 'genetico') dizer(`Algoritmo genético rodando, semente ${estado.execucao.semente}…`);
  else dizer(`${nome[0].toUpperCase()}${nome.slice(1)} rodando…`);
}

// Runs `fila` in a worker of its own, one method after another, each row
// shown as its method ends.
function correr(estado, fila) {
  const este = new Worker('trabalhador.js');
  const corrida = estado.corrida;
  Object.assign(corrida, { trabalhador: este, fila });
  $('parar').disabled = false;
  const seguir = () => {
    if (corrida.fila.length === 0) {
      este.terminate();
      corrida.trabalhador = null;
      $('parar').disabled = true;
      const genetico = estado.resultados.genetico;
      dizer(genetico ? `Pronto (algoritmo genético: ${segundos(genetico.tempo_cpu)} no navegador).` : 'Pronto.');
      return;
    }
    rodando(estado, corrida.fila[0]);
    corrida.inicio = performance.now();
    este.postMessage(pedido(estado, corrida.fila[0]));
  };
  este.onmessage = (evento) => {
    // A stopped worker's last messages may already be queued: they belong to no run now.
    if (corrida.trabalhador !== este) return;
    const m = evento.data;
    if (m.tipo === 'geracoes') {
      grafico.quadro(estado, m.lote);
      return;
    }
    const metodo = corrida.fila.shift();
    if (!guardar(estado, metodo, m.fim, m.ms / 1000)) {
      este.terminate();
      corrida.trabalhador = null;
      $('parar').disabled = true;
      mudou(estado);
      return;
    }
    if (metodo === 'genetico') grafico.fim(estado, m.fim.svg, m.fim.csv);
    mudou(estado);
    seguir();
  };
  este.onerror = (e) => {
    console.error('trabalhador: ' + e.message);
    dizer('Erro no trabalhador: ' + e.message, 'estado-metodos', true);
  };
  seguir();
}

// Why nothing can run now, in the learner's words; null when the run can go.
// Every input is checked before any method runs, as the command line does.
function recusa(estado, metodos, semente) {
  if (!estado.tabuleiro) return `o tabuleiro é inválido: ${estado.recusaDoTabuleiro}`;
  if (estado.parametros.recusa) return `parâmetros recusados: ${estado.parametros.recusa}`;
  if (!estado.analise.resolvivel) return `impossível resolver: ${estado.analise.motivo}`;
  if (metodos.length === 0) return 'nenhum método marcado; marque ao menos um';
  if (metodos.includes('genetico') && semente !== '') return resposta(estado.motor.lerSemente(semente)).erro ?? null;
  return null;
}

// Runs the chosen methods; `lugar` is where the learner asked (the methods'
// form or the parameters' panel), and where a refusal is said.
export function resolver(estado, lugar = 'estado-metodos') {
  const metodos = escolhidos();
  parar(estado);
  limpar(estado);
  const semente = $('semente').value.trim();
  const motivo = recusa(estado, metodos, semente);
  if (motivo) {
    dizer(`Nada executado: ${motivo}.`, lugar, true);
    return;
  }
  if (metodos.includes('genetico') && semente === '') $('semente').value = novaSemente();
  estado.execucao = { metodos, semente: metodos.includes('genetico') ? $('semente').value.trim() : null };
  const { tabuleiro, parametros } = estado;
  // WebAssembly has no CPU clock: tempo_cpu is the time the call took, on a
  // thread that does nothing else meanwhile.
  const medir = (metodo, chamada) => {
    const antes = performance.now();
    const r = resposta(chamada());
    return guardar(estado, metodo, r, (performance.now() - antes) / 1000);
  };
  const feitos =
    (!metodos.includes('busca') || medir('busca', () => estado.buscador.resolverBusca(tabuleiro, parametros.texto))) &&
    (!metodos.includes('otimo') || medir('otimo', () => estado.motor.resolverOtimo(tabuleiro, parametros.texto)));
  mudou(estado);
  if (!feitos) return;
  // The genetic search last: its chart is the longest to come.
  const fila = metodos.filter((m) => !NA_PAGINA.includes(m)).sort((a, b) => (a === 'genetico') - (b === 'genetico'));
  if (fila.length) correr(estado, fila);
  else dizer('Pronto.');
}

function montarEscolhas(estado) {
  $('escolha-metodos').replaceChildren(
    ...estado.metodos.map((m) => {
      const rotulo = document.createElement('label');
      const caixa = Object.assign(document.createElement('input'), { type: 'checkbox', name: 'metodo', value: m, checked: !SO_QUANDO_MARCADO.includes(m) });
      rotulo.append(caixa, ' ' + nomeDoMetodo(m));
      return rotulo;
    }),
  );
}

export function montar(estado) {
  montarEscolhas(estado);
  const cab = $('tabela-metodos').tHead.rows[0];
  cab.replaceChildren(...COLUNAS.map((c) => Object.assign(document.createElement('th'), { textContent: c })));
  $('form-metodos').addEventListener('submit', (e) => {
    e.preventDefault();
    resolver(estado);
  });
  $('parar').addEventListener('click', () => parar(estado));
  ouvir(estado, 'resolver', (estado) => resolver(estado, 'estado-parametros-execucao'));
  ouvir(estado, 'tabuleiro', () => {
    parar(estado);
    limpar(estado);
  });
  mostrarTabela(estado);
}
