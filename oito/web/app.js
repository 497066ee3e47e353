// The page: a board, the three methods on it side by side, the genetic
// search's convergence as it runs, each solution played step by step, and
// the batches' findings. The engine answers in JSON (motor.cpp); the genetic
// search runs in a worker (trabalhador.js) so that the page stays responsive.
'use strict';

// The lab's parameters, with the evolver's and the seeker's own values:
// the keys are those of `oito resolver`'s options (--peso-trocadas is
// peso_trocadas) and of the address.
const PARAMETROS = [
  ['populacao', 'população', 1000],
  ['cromossomo', 'genes por cromossomo', 90],
  ['geracoes', 'gerações', 1500],
  ['elite', 'elite', 100],
  ['pares', 'pares de cruzamento', 10],
  ['corte', 'corte do cruzamento', 36],
  ['mutantes', 'mutantes', 18],
  ['peso_trocadas', 'peso: peças trocadas', 36],
  ['peso_manhattan', 'peso: Manhattan', 18],
  ['peso_inversoes', 'peso: inversões', 2],
  ['profundidade', 'limite de profundidade', 100],
  ['objetivo', 'tabuleiro objetivo', '012345678'],
];
const PADRAO = Object.fromEntries(PARAMETROS.map(([chave, , valor]) => [chave, valor]));
const METODOS = ['busca', 'genetico', 'otimo'];
const NOMES = { busca: 'busca', genetico: 'genético', otimo: 'ótimo' };
const SETAS = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };

// Main-thread tasks over 50 ms, as the browser reports them.
window.tarefasLongas = [];
try {
  new PerformanceObserver((lista) => {
    for (const t of lista.getEntries()) window.tarefasLongas.push(t.duration);
  }).observe({ entryTypes: ['longtask'] });
} catch (e) {
  // A browser without long-task timing shows the page all the same.
}

const $ = (id) => document.getElementById(id);
let motor = null;
let conhecidos = null;
const estado = {
  tabuleiro: '',
  analise: null,
  resultados: {},
  // Each result as the engine wrote it: JavaScript's numbers would round a
  // seed above 2^53, and the JSON offered for download must keep it whole.
  textos: {},
  curva: { geracoes: [], registros: [] },
  csv: '',
  svg: '',
  rodando: false,
  geracoes: PADRAO.geracoes, // of the run on the chart
};
let trabalhador = null;
let desenhoPendente = false;

// ---------- the board ----------

function desenharTabuleiro(elemento, texto, recusado = false) {
  elemento.replaceChildren();
  elemento.classList.toggle('recusado', recusado);
  for (let casa = 0; casa < 9; ++casa) {
    const valor = texto[casa];
    const celula = document.createElement('div');
    celula.className = valor === '0' ? 'casa branco' : 'casa';
    celula.textContent = valor === '0' ? '' : valor;
    celula.dataset.casa = casa;
    celula.setAttribute('role', 'gridcell');
    elemento.append(celula);
  }
}

function listaDistancias(elemento, d, otimo) {
  const itens = [
    ['peças trocadas', d.pecas_trocadas],
    ['distância de Manhattan', d.distancia_man],
    ['inversões', d.inversoes],
  ];
  if (otimo !== undefined) itens.push(['distância ótima', otimo === null ? '—' : otimo]);
  elemento.replaceChildren();
  for (const [nome, valor] of itens) {
    const dt = document.createElement('dt');
    dt.textContent = nome;
    const dd = document.createElement('dd');
    dd.textContent = valor;
    dd.dataset.nome = nome;
    elemento.append(dt, dd);
  }
}

// Reads a board in any form the lab takes; says what is wrong, or why it
// cannot be solved. Returns whether the board was taken.
function usarTabuleiro(texto) {
  const a = JSON.parse(motor.analisar(texto, parametrosAceitos()));
  const mensagem = $('mensagem');
  if (a.erro) {
    mensagem.textContent = 'Tabuleiro inválido: ' + a.erro + '.';
    mensagem.className = 'erro';
    return false;
  }
  pararCorrida();
  estado.tabuleiro = a.tabuleiro;
  estado.analise = a;
  limparResultados();
  desenharTabuleiro($('tabuleiro'), a.tabuleiro);
  listaDistancias($('distancias'), a.distancias, a.otimo);
  if (a.resolvivel) {
    mensagem.textContent = `Tabuleiro ${a.tabuleiro}: resolvível em ${a.otimo} movimentos, no mínimo.`;
    mensagem.className = '';
  } else {
    mensagem.textContent = `Tabuleiro ${a.tabuleiro}: impossível resolver: ${a.motivo}.`;
    mensagem.className = 'erro';
  }
  $('resolver').disabled = !a.resolvivel;
  const opcao = [...$('menu').options].find((o) => o.value === a.tabuleiro);
  $('menu').value = opcao ? opcao.value : '';
  atualizarEndereco();
  return true;
}

function moverBranco(mov) {
  const t = estado.tabuleiro.split('');
  const casa = t.indexOf('0');
  const linha = Math.floor(casa / 3);
  const coluna = casa % 3;
  const destino = [
    linha > 0 ? casa - 3 : -1,
    linha < 2 ? casa + 3 : -1,
    coluna > 0 ? casa - 1 : -1,
    coluna < 2 ? casa + 1 : -1,
  ][mov];
  if (destino < 0) return;
  [t[casa], t[destino]] = [t[destino], t[casa]];
  usarTabuleiro(t.join(''));
}

function sortearResolvivel() {
  const t = [0, 1, 2, 3, 4, 5, 6, 7, 8];
  const sorte = new Uint32Array(9);
  crypto.getRandomValues(sorte);
  for (let i = 8; i > 0; --i) {
    const j = sorte[i] % (i + 1);
    [t[i], t[j]] = [t[j], t[i]];
  }
  let texto = t.join('');
  if (!JSON.parse(motor.analisar(texto, parametrosAceitos())).resolvivel) {
    // Exchanging two tiles flips the parity of the pairs out of order.
    const [a, b] = t.map((v, i) => [v, i]).filter(([v]) => v !== 0).slice(0, 2).map(([, i]) => i);
    [t[a], t[b]] = [t[b], t[a]];
    texto = t.join('');
  }
  return texto;
}

// ---------- the parameters ----------

function montarParametros() {
  const lugar = $('parametros');
  for (const [chave, nome, padrao] of PARAMETROS) {
    const rotulo = document.createElement('label');
    const campo = document.createElement('input');
    campo.id = 'p-' + chave;
    campo.dataset.chave = chave;
    campo.value = padrao;
    campo.autocomplete = 'off';
    campo.spellcheck = false;
    if (chave !== 'objetivo') campo.inputMode = 'numeric';
    rotulo.append(nome, campo);
    lugar.append(rotulo);
  }
}

// The parameters that differ from the defaults, as the engine reads them:
// whole numbers as numbers, the goal as its nine digits; anything else as
// typed, for the engine to say what is wrong with it.
function parametrosAlterados() {
  const alterados = {};
  for (const [chave, , padrao] of PARAMETROS) {
    const bruto = $('p-' + chave).value.trim();
    let valor = bruto;
    if (chave === 'objetivo') {
      const a = JSON.parse(motor.analisar(bruto, '{}'));
      if (!a.erro) valor = a.tabuleiro;
    } else if (/^-?\d+$/.test(bruto)) {
      valor = Number(bruto);
    }
    if (valor !== padrao) alterados[chave] = valor;
  }
  return alterados;
}

// Why the engine refuses the panel's parameters; none when it takes them.
function recusaDosParametros() {
  const r = JSON.parse(motor.validarParametros(JSON.stringify(parametrosAlterados())));
  return r.erro || null;
}

// The panel's parameters as the engine takes them; the defaults while the
// engine refuses them.
function parametrosAceitos() {
  return recusaDosParametros() ? '{}' : JSON.stringify(parametrosAlterados());
}

function mostrarRecusa() {
  const recusa = recusaDosParametros();
  $('estado-parametros').textContent = recusa ? `Parâmetros recusados: ${recusa}.` : '';
  $('estado-parametros').className = recusa ? 'erro' : '';
  return recusa;
}

// ---------- the methods ----------

function metodosEscolhidos() {
  return [...document.querySelectorAll('input[name=metodo]')].filter((c) => c.checked).map((c) => c.value);
}

function novaSemente() {
  const v = new BigUint64Array(1);
  crypto.getRandomValues(v);
  return v[0].toString();
}

function limparResultados() {
  estado.resultados = {};
  estado.textos = {};
  estado.curva = { geracoes: [], registros: [] };
  estado.csv = '';
  estado.svg = '';
  $('estado-metodos').textContent = '';
  $('geracao').textContent = 'nenhuma execução';
  $('grafico').dataset.geracoes = 0;
  mostrarCanvas();
  desenharCurva();
  mostrarTabela();
  atualizarSolucoes();
  atualizarDownloads();
}

function trabalho(r) {
  if (r.metodo === 'busca') return `${r.fechados} fechados, ${r.nos} nós`;
  if (r.metodo === 'genetico') {
    const onde = r.resolvido ? `geração ${r.geracao}, linha ${r.linha}, ` : '';
    return `${onde}${r.registros} ${r.registros === 1 ? 'registro' : 'registros'}, semente ${r.semente}`;
  }
  return `${r.explorados} explorados`;
}

function mostrarTabela() {
  const corpo = $('tabela-metodos').tBodies[0];
  corpo.replaceChildren();
  for (const m of METODOS) {
    const r = estado.resultados[m];
    if (!r) continue;
    const tr = document.createElement('tr');
    tr.dataset.metodo = m;
    const celulas = r.interrompido
      ? [NOMES[m], '—', '—', '—', '—', r.interrompido]
      : [
          NOMES[m],
          r.resolvido ? r.movimentos : '—',
          r.resolvido ? r.caminho.length : '—',
          r.resolvido ? r.excesso : '—',
          r.tempo_cpu.toFixed(3) + ' s',
          r.resolvido ? trabalho(r) : 'não encontrou solução; ' + trabalho(r),
        ];
    for (const c of celulas) {
      const td = document.createElement('td');
      td.textContent = c;
      tr.append(td);
    }
    corpo.append(tr);
  }
}

function resolver() {
  if (!estado.analise || !estado.analise.resolvivel) return;
  const metodos = metodosEscolhidos();
  pararCorrida();
  limparResultados();
  const recusa = mostrarRecusa();
  if (recusa) {
    $('estado-metodos').textContent = `Nada executado: parâmetros recusados: ${recusa}.`;
    return;
  }
  const parametros = parametrosAceitos();
  if (metodos.includes('genetico') && $('semente').value.trim() === '') $('semente').value = novaSemente();
  const semente = $('semente').value.trim();
  atualizarEndereco();
  // WebAssembly has no CPU clock: tempo_cpu is the time the call took, on a
  // thread that does nothing else meanwhile.
  const medir = (metodo, chamada) => {
    const antes = performance.now();
    const texto = chamada();
    guardar(metodo, texto, (performance.now() - antes) / 1000);
  };
  if (metodos.includes('busca')) medir('busca', () => motor.resolverBusca(estado.tabuleiro, parametros));
  if (metodos.includes('otimo')) medir('otimo', () => motor.resolverOtimo(estado.tabuleiro, parametros));
  mostrarTabela();
  atualizarSolucoes();
  atualizarDownloads();
  if (metodos.includes('genetico')) {
    corridaGenetica(estado.tabuleiro, semente, parametros);
  } else {
    $('estado-metodos').textContent = 'Pronto.';
  }
}

// A method's result, its text as the engine wrote it and its time in seconds.
function guardar(metodo, texto, segundos) {
  estado.resultados[metodo] = { ...JSON.parse(texto), tempo_cpu: segundos };
  estado.textos[metodo] = texto;
}

function corridaGenetica(tabuleiro, semente, parametros) {
  estado.geracoes = (JSON.parse(parametros).geracoes ?? PADRAO.geracoes);
  const este = new Worker('trabalhador.js');
  trabalhador = este;
  estado.rodando = true;
  $('parar').disabled = false;
  $('estado-metodos').textContent = `Algoritmo genético rodando, semente ${semente}…`;
  este.onmessage = (evento) => {
    // A stopped worker's last batches may already be queued: they belong to no run now.
    if (trabalhador !== este) return;
    const m = evento.data;
    if (m.tipo === 'geracoes') {
      for (const g of m.geracoes) {
        estado.curva.geracoes.push(g);
        for (const r of g.novos) estado.curva.registros.push(r);
      }
      agendarDesenho();
    } else if (m.tipo === 'fim') {
      estado.rodando = false;
      $('parar').disabled = true;
      trabalhador.terminate();
      trabalhador = null;
      if (m.fim.erro) {
        $('estado-metodos').textContent = 'Erro: ' + m.fim.erro + '.';
        return;
      }
      guardar('genetico', m.fim.resultado, m.ms / 1000);
      estado.csv = m.fim.csv;
      estado.svg = m.fim.svg;
      $('estado-metodos').textContent = `Pronto (algoritmo genético: ${(m.ms / 1000).toFixed(2)} s no navegador).`;
      desenharCurva();
      mostrarTabela();
      atualizarSolucoes();
      atualizarDownloads();
    }
  };
  este.onerror = (e) => {
    console.error('trabalhador: ' + e.message);
    $('estado-metodos').textContent = 'Erro no algoritmo genético: ' + e.message;
  };
  este.postMessage({ tabuleiro, semente, parametros });
}

function pararCorrida() {
  if (!trabalhador) return;
  trabalhador.terminate();
  trabalhador = null;
  estado.rodando = false;
  $('parar').disabled = true;
  const feitas = estado.curva.geracoes.length;
  // Drawn now, not at the next frame: the chart and the count below say the same number.
  desenharCurva();
  estado.resultados.genetico = { metodo: 'genetico', interrompido: `interrompido na geração ${Math.max(0, feitas - 1)}` };
  $('estado-metodos').textContent = `Algoritmo genético interrompido depois de ${feitas} gerações.`;
  mostrarTabela();
}

// ---------- the convergence chart ----------

function agendarDesenho() {
  if (desenhoPendente) return;
  desenhoPendente = true;
  requestAnimationFrame(() => {
    desenhoPendente = false;
    desenharCurva();
  });
}

function mostrarCanvas() {
  const grafico = $('grafico');
  if (!$('tela')) {
    grafico.replaceChildren();
    const c = document.createElement('canvas');
    c.id = 'tela';
    c.width = 800;
    c.height = 500;
    grafico.append(c);
  }
}

function desenharCurva() {
  const { geracoes, registros } = estado.curva;
  const n = geracoes.length;
  $('grafico').dataset.geracoes = n;
  if (n) {
    const g = geracoes[n - 1];
    $('geracao').textContent = `geração ${g.geracao} de ${estado.geracoes}: melhor ${g.melhor}, média ${g.media.toFixed(1)}, ${g.registros} registros`;
  }
  if (estado.svg && !estado.rodando) {
    // The finished run: the lab's own chart, as `oito curva --svg` draws it.
    $('grafico').innerHTML = estado.svg;
    return;
  }
  mostrarCanvas();
  const tela = $('tela');
  const ctx = tela.getContext('2d');
  const L = tela.width;
  const A = tela.height;
  const m = { e: 60, d: 20, c: 20, b: 40 };
  ctx.clearRect(0, 0, L, A);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, L, A);
  ctx.strokeStyle = '#888';
  ctx.strokeRect(m.e, m.c, L - m.e - m.d, A - m.c - m.b);
  ctx.fillStyle = '#333';
  ctx.font = '14px sans-serif';
  ctx.fillText('geração', L / 2 - 25, A - 8);
  if (!n) return;
  let menor = Infinity;
  let maior = -Infinity;
  for (const g of geracoes) {
    menor = Math.min(menor, g.melhor);
    maior = Math.max(maior, g.media);
  }
  for (const r of registros) menor = Math.min(menor, r.aptidao);
  const log = menor > 0 && maior > 10 * menor;
  const f = (v) => (log ? Math.log10(v) : v);
  const de = f(log ? menor : Math.min(0, menor));
  const ate = f(maior) === de ? de + 1 : f(maior);
  const x = (k) => m.e + (k / Math.max(1, estado.geracoes)) * (L - m.e - m.d);
  const y = (v) => A - m.b - ((f(v) - de) / (ate - de)) * (A - m.c - m.b);
  ctx.fillText(String(maior), 4, m.c + 10);
  ctx.fillText(String(log ? menor : Math.min(0, menor)), 4, A - m.b);
  ctx.fillText(log ? 'aptidão (log)' : 'aptidão', m.e + 6, m.c + 16);
  const linha = (campo, cor) => {
    ctx.strokeStyle = cor;
    ctx.lineWidth = 2;
    ctx.beginPath();
    geracoes.forEach((g, i) => (i ? ctx.lineTo(x(g.geracao), y(g[campo])) : ctx.moveTo(x(g.geracao), y(g[campo]))));
    ctx.stroke();
  };
  linha('media', '#d95f02');
  linha('melhor', '#1b63b8');
  ctx.fillStyle = '#1a9850';
  for (const r of registros) {
    ctx.beginPath();
    ctx.arc(x(r.geracao), y(r.aptidao), 4, 0, 2 * Math.PI);
    ctx.fill();
  }
}

// ---------- playing a solution ----------

const toque = { passos: [], atual: 0, relogio: null };

function atualizarSolucoes() {
  const escolha = $('solucao');
  const antes = escolha.value;
  escolha.replaceChildren();
  const r = estado.resultados;
  const opcoes = [];
  if (r.busca && r.busca.resolvido) opcoes.push(['busca', `busca em profundidade (${r.busca.caminho.length} movimentos)`, r.busca.caminho]);
  if (r.genetico && r.genetico.resolvido) {
    opcoes.push(['genes', `genético: genes com os recusados (${r.genetico.genes.length})`, r.genetico.genes]);
    opcoes.push(['limpo', `genético: caminho limpo (${r.genetico.caminho.length})`, r.genetico.caminho]);
  }
  if (r.otimo && r.otimo.resolvido) opcoes.push(['otimo', `ótimo (${r.otimo.caminho.length} movimentos)`, r.otimo.caminho]);
  else if (estado.analise && estado.analise.resolvivel)
    opcoes.push(['otimo', `ótimo (${estado.analise.caminho_otimo.length} movimentos)`, estado.analise.caminho_otimo]);
  toque.caminhos = {};
  for (const [valor, nome, caminho] of opcoes) {
    escolha.add(new Option(nome, valor));
    toque.caminhos[valor] = caminho;
  }
  if (toque.caminhos[antes]) escolha.value = antes;
  carregarSolucao();
}

function carregarSolucao() {
  pausar();
  const caminho = (toque.caminhos || {})[$('solucao').value] || [];
  toque.passos = estado.tabuleiro ? JSON.parse(motor.passos(estado.tabuleiro, caminho.join(''), parametrosAceitos())) : [];
  toque.atual = 0;
  $('deslizador').max = Math.max(0, toque.passos.length - 1);
  mostrarPasso();
}

function mostrarPasso() {
  const p = toque.passos[toque.atual];
  $('deslizador').value = toque.atual;
  if (!p) {
    $('tabuleiro-passo').replaceChildren();
    $('passo').textContent = '';
    return;
  }
  desenharTabuleiro($('tabuleiro-passo'), p.tabuleiro, p.recusado);
  const total = toque.passos.length - 1;
  let texto = toque.atual === 0 ? `início (0 de ${total})` : `passo ${toque.atual} de ${total}: ${p.movimento}`;
  if (p.recusado) texto += ' (recusado: o branco não pode ir para lá)';
  if (p.objetivo) texto += ' — objetivo alcançado';
  $('passo').textContent = texto;
  $('passo').className = p.recusado ? 'erro' : '';
  listaDistancias($('distancias-passo'), p);
}

function irPara(k) {
  toque.atual = Math.max(0, Math.min(toque.passos.length - 1, k));
  mostrarPasso();
}

function pausar() {
  if (toque.relogio) clearInterval(toque.relogio);
  toque.relogio = null;
  $('tocar').textContent = '▶ tocar';
  $('tocar').setAttribute('aria-label', 'Tocar');
}

function tocar() {
  if (toque.relogio) return pausar();
  if (toque.atual >= toque.passos.length - 1) irPara(0);
  $('tocar').textContent = '⏸ pausar';
  $('tocar').setAttribute('aria-label', 'Pausar');
  toque.relogio = setInterval(() => {
    if (toque.atual >= toque.passos.length - 1) return pausar();
    irPara(toque.atual + 1);
  }, Number($('velocidade').value));
}

// ---------- share and keep ----------

function atualizarEndereco() {
  const p = new URLSearchParams();
  if (estado.tabuleiro) p.set('tabuleiro', estado.tabuleiro);
  p.set('metodos', metodosEscolhidos().join(','));
  const semente = $('semente').value.trim();
  if (semente) p.set('semente', semente);
  for (const [chave, valor] of Object.entries(parametrosAlterados())) p.set(chave, valor);
  history.replaceState(null, '', '?' + p.toString());
}

// The text `oito resolver --json` writes, written by the engine's own
// schema: each method's object holds the parameters it ran with that differ
// from the defaults, as resolver's does. Kept as text, never a JavaScript
// object, so that a seed above 2^53 stays whole.
function jsonDoResolver() {
  const feitos = METODOS.filter((m) => estado.textos[m] && !estado.resultados[m].interrompido);
  const texto = motor.documentoDoResolver(
    estado.tabuleiro,
    parametrosAceitos(),
    '[' + feitos.map((m) => estado.textos[m]).join(',') + ']',
    JSON.stringify(feitos.map((m) => estado.resultados[m].tempo_cpu)),
  );
  const erro = JSON.parse(texto).erro;
  if (erro) throw new Error(erro);
  return texto;
}

function atualizarDownloads() {
  const ligar = (a, texto, tipo) => {
    if (a.href.startsWith('blob:')) URL.revokeObjectURL(a.href);
    if (texto === null) {
      a.removeAttribute('href');
      a.setAttribute('aria-disabled', 'true');
    } else {
      a.href = URL.createObjectURL(new Blob([texto], { type: tipo }));
      a.removeAttribute('aria-disabled');
    }
  };
  ligar($('baixar-json'), estado.analise ? jsonDoResolver() + '\n' : null, 'application/json');
  ligar($('baixar-csv'), estado.csv || null, 'text/csv');
  $('baixar-json').download = `resolver-${estado.tabuleiro}.json`;
  $('baixar-csv').download = `curva-${estado.tabuleiro}.csv`;
}

// ---------- the batches' findings ----------

const LOTES = [
  {
    titulo: 'Busca em profundidade em todos os 181.440 tabuleiros resolvíveis, por faixa da distância ótima',
    colunas: ['distância ótima', 'tabuleiros', 'resolvidos em até 100', 'profundidade mediana', 'excesso mediano'],
    linhas: [
      ['0 a 10', '706', '680 (96,3%)', 98, 90],
      ['11 a 15', '6.573', '6.048 (92,0%)', 99, 84],
      ['16 a 20', '47.523', '44.454 (93,5%)', 99, 80],
      ['21 a 25', '100.911', '92.093 (91,3%)', 99, 76],
      ['26 a 31', '25.727', '24.228 (94,2%)', 99, 72],
      ['todos', '181.440', '167.503 (92,3%)', 99, 76],
    ],
    grafico: { coluna: 4, nome: 'excesso mediano sobre o ótimo (movimentos)' },
  },
  {
    titulo: 'Algoritmo genético: 20 execuções de cada tabuleiro do menu, e 300 tabuleiros aleatórios',
    colunas: ['tabuleiro', 'ótimo', 'resolvidos', 'movimentos: mediana (melhor)', 'excesso', 'limpos: mediana', 'excesso limpo', '1ª solução: geração mediana'],
    linhas: [
      ['1 102345678', 1, '20 de 20', '1 (1)', 0, 1, 0, 0],
      ['2 724506831', 26, '20 de 20', '51 (34)', 25, 30, 4, 45],
      ['3 806547231', 31, '19 de 20', '55 (41)', 24, 35, 4, 153],
      ['4 312405678', 2, '20 de 20', '2 (2)', 0, 2, 0, 0],
      ['5 312450678', 3, '20 de 20', '3 (3)', 0, 3, 0, 0],
      ['6 682517430', 22, '20 de 20', '34 (26)', 12, 22, 0, 15.5],
      ['7 183264750', 24, '20 de 20', '42 (32)', 18, 26, 2, 29.5],
      ['8 612734580', 20, '20 de 20', '26 (20)', 6, 20, 0, 4],
      ['os 8 juntos', '', '159 de 160 (99,4%)', '28 (1)', 8, 22, 0, 5],
      ['300 aleatórios (ótimo mediano 22)', '', '300 de 300 (100%)', '32 (6)', 10, 23, 0, 10],
    ],
    grafico: { coluna: 4, segunda: 6, nome: 'excesso mediano: movimentos contados (laranja) e limpos (azul)' },
  },
];

function mostrarLotes() {
  const lugar = $('lotes');
  for (const lote of LOTES) {
    const h = document.createElement('h3');
    h.textContent = lote.titulo;
    const rolar = document.createElement('div');
    rolar.className = 'rolar';
    const tabela = document.createElement('table');
    const cab = tabela.createTHead().insertRow();
    for (const c of lote.colunas) cab.append(Object.assign(document.createElement('th'), { textContent: c }));
    const corpo = tabela.createTBody();
    for (const l of lote.linhas) {
      const tr = corpo.insertRow();
      for (const v of l) tr.insertCell().textContent = String(v).replace('.', ',');
    }
    rolar.append(tabela);
    lugar.append(h, rolar, graficoDeBarras(lote));
  }
}

function graficoDeBarras(lote) {
  const { coluna, segunda, nome } = lote.grafico;
  const maximo = Math.max(...lote.linhas.map((l) => Math.max(l[coluna], segunda ? l[segunda] : 0)));
  const alt = 22;
  const L = 600;
  const rot = 230;
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('viewBox', `0 0 ${L} ${lote.linhas.length * alt + 30}`);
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
  lote.linhas.forEach((l, i) => {
    const y = 24 + i * alt;
    el('text', { x: 0, y: y + 14, 'font-size': 12 }, l[0]);
    const largura = (v) => ((L - rot - 40) * v) / maximo;
    const altura = segunda ? 8 : 16;
    el('rect', { x: rot, y: y + 2, width: largura(l[coluna]), height: altura, fill: segunda ? '#d95f02' : '#1b63b8' });
    if (segunda) el('rect', { x: rot, y: y + 11, width: largura(l[segunda]), height: 8, fill: '#1b63b8' });
    el('text', { x: rot + largura(l[coluna]) + 4, y: y + 12, 'font-size': 12 }, l[coluna]);
  });
  return svg;
}

// ---------- wiring ----------

async function iniciar() {
  motor = await criarMotor();
  conhecidos = JSON.parse(motor.tabuleirosConhecidos());
  const menu = $('menu');
  menu.add(new Option('—', ''));
  conhecidos.menu.forEach((t, i) => menu.add(new Option(`${i + 1}: ${t}`, t)));
  conhecidos.mais_dificeis.forEach((t, i) => menu.add(new Option(`mais difícil ${i + 1} (31): ${t}`, t)));
  menu.addEventListener('change', () => menu.value && usarTabuleiro(menu.value));
  $('form-digitado').addEventListener('submit', (e) => {
    e.preventDefault();
    usarTabuleiro($('digitado').value);
  });
  $('aleatorio').addEventListener('click', () => usarTabuleiro(sortearResolvivel()));
  $('tabuleiro').addEventListener('keydown', (e) => {
    if (!(e.key in SETAS)) return;
    e.preventDefault();
    moverBranco(SETAS[e.key]);
  });
  $('tabuleiro').addEventListener('click', (e) => {
    const casa = Number(e.target.dataset.casa);
    const branco = estado.tabuleiro.indexOf('0');
    if (Number.isNaN(casa)) return;
    const mov = [branco - 3, branco + 3, branco % 3 ? branco - 1 : -9, branco % 3 < 2 ? branco + 1 : -9].indexOf(casa);
    if (mov >= 0) moverBranco(mov);
  });
  $('form-metodos').addEventListener('submit', (e) => {
    e.preventDefault();
    resolver();
  });
  $('form-metodos').addEventListener('change', atualizarEndereco);
  $('parar').addEventListener('click', pararCorrida);
  $('compartilhar').addEventListener('click', async () => {
    atualizarEndereco();
    try {
      await navigator.clipboard.writeText(location.href);
      $('estado-metodos').textContent = 'Endereço copiado: abri-lo repete esta execução.';
    } catch (e) {
      $('estado-metodos').textContent = 'Endereço desta execução: ' + location.href;
    }
  });
  $('solucao').addEventListener('change', carregarSolucao);
  $('tocar').addEventListener('click', tocar);
  $('inicio').addEventListener('click', () => (pausar(), irPara(0)));
  $('voltar').addEventListener('click', () => (pausar(), irPara(toque.atual - 1)));
  $('avancar').addEventListener('click', () => (pausar(), irPara(toque.atual + 1)));
  $('deslizador').addEventListener('input', () => (pausar(), irPara(Number($('deslizador').value))));
  $('velocidade').addEventListener('change', () => toque.relogio && (pausar(), tocar()));
  mostrarLotes();
  montarParametros();

  // The address repeats a run: board, methods, seed and parameters.
  const p = new URLSearchParams(location.search);
  for (const [chave] of PARAMETROS) if (p.has(chave)) $('p-' + chave).value = p.get(chave);
  // A changed parameter stales the results, and may change the goal the
  // board's distances are measured toward.
  $('form-parametros').addEventListener('change', () => {
    mostrarRecusa();
    if (estado.tabuleiro) usarTabuleiro(estado.tabuleiro);
  });
  $('form-parametros').addEventListener('submit', (e) => {
    e.preventDefault();
    mostrarRecusa();
    if (estado.tabuleiro && usarTabuleiro(estado.tabuleiro)) resolver();
  });
  $('padroes').addEventListener('click', () => {
    for (const [chave, , padrao] of PARAMETROS) $('p-' + chave).value = padrao;
    mostrarRecusa();
    if (estado.tabuleiro) usarTabuleiro(estado.tabuleiro);
  });
  mostrarRecusa();
  if (p.has('metodos')) {
    const ms = p.get('metodos').split(',');
    for (const c of document.querySelectorAll('input[name=metodo]')) c.checked = ms.includes(c.value);
  }
  if (p.has('semente')) $('semente').value = p.get('semente');
  const pedido = p.get('tabuleiro');
  if (pedido !== null && usarTabuleiro(pedido)) {
    if (p.has('semente') || p.has('metodos')) resolver();
  } else {
    // A malformed board in the address keeps its message above board 2.
    const erro = pedido === null ? '' : $('mensagem').textContent;
    usarTabuleiro(conhecidos.menu[1]);
    if (erro) {
      $('mensagem').textContent = `${erro} Em seu lugar, o tabuleiro 2.`;
      $('mensagem').className = 'erro';
    }
  }
  // Milliseconds from the start of loading to the first board and its optimum on screen.
  window.primeiroResultado = performance.now();
  document.body.dataset.pronto = 'sim';
}

iniciar();
