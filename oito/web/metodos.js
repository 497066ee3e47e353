// The methods table: each chosen method run on the board, its figures and
// its work as the engine counts it; the genetic search in a worker
// (trabalhador.js), so that the page stays responsive while it runs. A run
// that cannot go runs nothing and says why, where it was asked for.
import { $, avisar, nomeDoMetodo, ouvir, resposta } from './estado.js';
import { contar, numero, segundos } from './formato.js';
import * as grafico from './grafico.js';
import * as tabelas from './tabelas.js';


const COLUNAS = ['método', 'movimentos', 'limpos', 'excesso', 'tempo', 'trabalho'];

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
    const dito = estado.trabalhos[m].replace(/\d{4,}/g, (n) => numero(n));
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
      td.textContent = c;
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

export function parar(estado) {
  const corrida = estado.corrida;
  if (!corrida.trabalhador) return;
  corrida.trabalhador.terminate();
  corrida.trabalhador = null;
  $('parar').disabled = true;
  const feitas = grafico.feitas(estado);
  estado.resultados.genetico = {
    metodo: 'genetico',
    semente: estado.execucao.semente,
    interrompido: `interrompido na geração ${numero(Math.max(0, feitas - 1))}`,
  };
  dizer(`Algoritmo genético interrompido depois de ${contar(feitas, 'geração', 'gerações')}.`);
  mostrarTabela(estado);
}

function correr(estado, semente) {
  const este = new Worker('trabalhador.js');
  estado.corrida.trabalhador = este;
  $('parar').disabled = false;
  dizer(`Algoritmo genético rodando, semente ${semente}…`);
  este.onmessage = (evento) => {
    // A stopped worker's last batches may already be queued: they belong to no run now.
    if (estado.corrida.trabalhador !== este) return;
    const m = evento.data;
    if (m.tipo === 'geracoes') {
      grafico.quadro(estado, m.lote);
      return;
    }
    este.terminate();
    estado.corrida.trabalhador = null;
    $('parar').disabled = true;
    if (!guardar(estado, 'genetico', m.fim, m.ms / 1000)) return;
    grafico.fim(estado, m.fim.svg, m.fim.csv);
    dizer(`Pronto (algoritmo genético: ${segundos(m.ms / 1000)} no navegador).`);
    mudou(estado);
  };
  este.onerror = (e) => {
    console.error('trabalhador: ' + e.message);
    dizer('Erro no algoritmo genético: ' + e.message, 'estado-metodos', true);
  };
  este.postMessage({
    tabuleiro: estado.tabuleiro,
    semente,
    parametros: estado.parametros.texto,
    largura: grafico.largura(),
  });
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
  if (metodos.includes('genetico')) correr(estado, estado.execucao.semente);
  else dizer('Pronto.');
}

function montarEscolhas(estado) {
  $('escolha-metodos').replaceChildren(
    ...estado.metodos.map((m) => {
      const rotulo = document.createElement('label');
      const caixa = Object.assign(document.createElement('input'), { type: 'checkbox', name: 'metodo', value: m, checked: true });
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
