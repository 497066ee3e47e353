// The methods table: each chosen method run on the board, its figures and
// its work as the engine counts it; the genetic search in a worker
// (trabalhador.js), so that the page stays responsive while it runs.
import { $, avisar, ouvir, resposta } from './estado.js';
import * as grafico from './grafico.js';

const METODOS = ['busca', 'genetico', 'otimo'];
const NOMES = { busca: 'busca', genetico: 'genético', otimo: 'ótimo' };

export function escolhidos() {
  return [...document.querySelectorAll('input[name=metodo]')].filter((c) => c.checked).map((c) => c.value);
}

export function escolher(lista) {
  for (const c of document.querySelectorAll('input[name=metodo]')) c.checked = lista.includes(c.value);
}

const dizer = (texto) => ($('estado-metodos').textContent = texto);

function novaSemente() {
  const v = new BigUint64Array(1);
  crypto.getRandomValues(v);
  return v[0].toString();
}

function linha(estado, m) {
  const r = estado.resultados[m];
  if (r.interrompido) return [NOMES[m], '—', '—', '—', '—', r.interrompido];
  const trabalho = estado.trabalhos[m];
  return [
    NOMES[m],
    r.resolvido ? r.movimentos : '—',
    r.resolvido ? r.caminho.length : '—',
    r.resolvido ? r.excesso : '—',
    r.tempo_cpu.toFixed(3) + ' s',
    r.resolvido ? trabalho : 'não encontrou solução; ' + trabalho,
  ];
}

function mostrarTabela(estado) {
  const corpo = $('tabela-metodos').tBodies[0];
  corpo.replaceChildren();
  for (const m of METODOS) {
    if (!estado.resultados[m]) continue;
    const tr = corpo.insertRow();
    tr.dataset.metodo = m;
    for (const c of linha(estado, m)) tr.insertCell().textContent = c;
  }
}

function mudou(estado) {
  mostrarTabela(estado);
  avisar(estado, 'resultados');
}

// A method's answer (json_da_resposta), read, and the seconds it took;
// false, with the engine's reason said, when it refused.
function guardar(estado, metodo, r, segundos) {
  if (r.erro) {
    dizer(`Erro: ${r.erro}.`);
    return false;
  }
  estado.resultados[metodo] = { ...JSON.parse(r.resultado), tempo_cpu: segundos };
  estado.textos[metodo] = r.resultado;
  estado.trabalhos[metodo] = r.trabalho;
  return true;
}

function limpar(estado) {
  estado.resultados = {};
  estado.textos = {};
  estado.trabalhos = {};
  dizer('');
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
  estado.resultados.genetico = { metodo: 'genetico', interrompido: `interrompido na geração ${Math.max(0, feitas - 1)}` };
  dizer(`Algoritmo genético interrompido depois de ${feitas} gerações.`);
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
    dizer(`Pronto (algoritmo genético: ${(m.ms / 1000).toFixed(2)} s no navegador).`);
    mudou(estado);
  };
  este.onerror = (e) => {
    console.error('trabalhador: ' + e.message);
    dizer('Erro no algoritmo genético: ' + e.message);
  };
  este.postMessage({ tabuleiro: estado.tabuleiro, semente, parametros: estado.parametros.texto });
}

export function resolver(estado) {
  const metodos = escolhidos();
  parar(estado);
  limpar(estado);
  if (estado.parametros.recusa) {
    dizer(`Nada executado: parâmetros recusados: ${estado.parametros.recusa}.`);
    return;
  }
  if (!estado.analise || !estado.analise.resolvivel) return;
  if (metodos.includes('genetico') && $('semente').value.trim() === '') $('semente').value = novaSemente();
  const semente = $('semente').value.trim();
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
  if (metodos.includes('genetico')) correr(estado, semente);
  else dizer('Pronto.');
}

export function montar(estado) {
  $('form-metodos').addEventListener('submit', (e) => {
    e.preventDefault();
    resolver(estado);
  });
  $('parar').addEventListener('click', () => parar(estado));
  ouvir(estado, 'resolver', resolver);
  ouvir(estado, 'tabuleiro', () => {
    parar(estado);
    limpar(estado);
  });
}
