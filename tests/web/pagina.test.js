// The page as a person meets it, in headless Chromium, against the native
// lab: the same boards and seeds must give the same figures and paths as
// `oito resolver --json`. Needs build/web/site (cmake --preset web) and a
// native oito (build/release or build/default, or OITO=path).
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const RAIZ = path.resolve(__dirname, '../..');
const SITE = path.join(RAIZ, 'build/web/site');
const CAPTURAS = path.join(RAIZ, 'build/web/capturas');
const OITO =
  process.env.OITO ||
  ['build/release/oito/oito', 'build/default/oito/oito'].map((p) => path.join(RAIZ, p)).find((p) => fs.existsSync(p));
const OBJETIVO = '012345678';
const PRAZO_MS = 120000;
const MENU = ['102345678', '724506831', '806547231', '312405678', '312450678', '682517430', '183264750', '612734580'];

const TIPOS = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.csv': 'text/csv',
};
const DADOS = path.join(RAIZ, 'docs/dados/lotes.csv');

let servidor;
let endereco;
let navegador;
let perfil;

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no site in ${SITE}: build the web preset first`);
  assert.ok(OITO, 'no native oito: build the default or release preset first');
  servidor = http.createServer((pedido, resposta) => {
    const nome = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    const arquivo = path.join(SITE, nome === '/' ? 'index.html' : nome);
    if (!arquivo.startsWith(SITE) || !fs.existsSync(arquivo)) {
      resposta.writeHead(404).end();
      return;
    }
    resposta.writeHead(200, { 'Content-Type': TIPOS[path.extname(arquivo)] || 'application/octet-stream' });
    resposta.end(fs.readFileSync(arquivo));
  });
  await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
  endereco = `http://127.0.0.1:${servidor.address().port}/`;
  perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'oito-chromium-'));
  navegador = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    userDataDir: perfil,
    headless: true,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
});

after(async () => {
  if (navegador) await navegador.close();
  if (servidor) servidor.close();
  if (perfil) fs.rmSync(perfil, { recursive: true, force: true });
});

// A page with its console watched: every error and every failed request is
// kept in `erros`, and the test that opened it checks they are none.
async function abrir(consulta = '', largura = 1280, antes = async () => {}) {
  const pagina = await navegador.newPage();
  // What must come may come late on a busy machine; only a failing test waits this out.
  pagina.setDefaultTimeout(PRAZO_MS);
  await antes(pagina);
  pagina.erros = [];
  pagina.on('console', (m) => m.type() === 'error' && pagina.erros.push(m.text()));
  pagina.on('pageerror', (e) => pagina.erros.push(String(e)));
  pagina.on('requestfailed', (r) => pagina.erros.push('falhou: ' + r.url()));
  await pagina.setViewport({ width: largura, height: 900 });
  await pagina.goto(endereco + consulta);
  await pagina.waitForSelector('body[data-pronto=sim]');
  return pagina;
}

async function fechar(pagina) {
  assert.deepEqual(pagina.erros, []);
  await pagina.close();
}

const texto = (pagina, seletor) => pagina.$eval(seletor, (e) => e.textContent);
const tabuleiro = (pagina, seletor = '#tabuleiro') =>
  pagina.$$eval(`${seletor} .casa`, (casas) => casas.map((c) => c.textContent || '0').join(''));

async function esperarPronto(pagina) {
  await pagina.waitForFunction(() => /^Pronto/.test(document.getElementById('estado-metodos').textContent));
}

// What the page offers for download as `resolver --json`.
async function jsonDaPagina(pagina) {
  return pagina.evaluate(async () => (await fetch(document.getElementById('baixar-json').href)).json());
}

function nativo(args) {
  const r = spawnSync(OITO, args, { encoding: 'utf8' });
  return r;
}

// tempo_cpu is the one field that differs from run to run.
function semTempo(j) {
  return { ...j, metodos: j.metodos.map(({ tempo_cpu, ...resto }) => resto) };
}

// The same, on the text: the page's download and native's output are the
// same bytes but for it (field order, and a seed beyond what a JavaScript
// number holds, included).
const textoSemTempo = (t) => t.replace(/"tempo_cpu":[^,}]*/g, '"tempo_cpu":_');

async function textoDaPagina(pagina) {
  return pagina.evaluate(async () => (await fetch(document.getElementById('baixar-json').href)).text());
}

async function compararComNativo(pagina, tab, semente, metodos) {
  await esperarPronto(pagina);
  const daPagina = await jsonDaPagina(pagina);
  const r = nativo(['resolver', tab, '--metodo', metodos, '--semente', semente, '--json']);
  assert.equal(r.status, 0, r.stderr);
  assert.deepEqual(semTempo(daPagina), semTempo(JSON.parse(r.stdout)));
  assert.equal(textoSemTempo(await textoDaPagina(pagina)), textoSemTempo(r.stdout));
  // The table shows the same figures.
  const linhas = await pagina.$$eval('#tabela-metodos tbody tr', (trs) =>
    trs.map((tr) => [...tr.cells].map((c) => c.textContent)),
  );
  assert.deepEqual(
    linhas.map((l) => l[1]),
    daPagina.metodos.map((m) => (m.resolvido ? String(m.movimentos) : '—')),
  );
}

test('each menu board by each method, from the address, equals native oito', async () => {
  const pagina = await abrir();
  for (const [i, tab] of MENU.entries()) {
    const semente = String(1000 + 7 * i);
    await pagina.goto(`${endereco}?tabuleiro=${tab}&metodos=busca,genetico,otimo&semente=${semente}`);
    await pagina.waitForSelector('body[data-pronto=sim]');
    await compararComNativo(pagina, tab, semente, 'busca,genetico,otimo');
  }
  await fechar(pagina);
});

test('the menu offers the eight boards and the two at 31 moves', async () => {
  const pagina = await abrir();
  const opcoes = await pagina.$$eval('#menu option', (o) => o.map((e) => e.value).filter(Boolean));
  assert.deepEqual(opcoes.slice(0, 8), MENU);
  const dificeis = opcoes.slice(8);
  assert.equal(dificeis.length, 2);
  for (const t of dificeis) {
    assert.equal(nativo(['resolver', t, '--metodo', 'otimo', '--json']).stdout.match(/"otimo":(\d+)/)[1], '31');
    await pagina.select('#menu', t);
    assert.equal(await tabuleiro(pagina), t);
    assert.match(await texto(pagina, '#mensagem'), /resolvível em 31 movimentos/);
  }
  await fechar(pagina);
});

test('random solvable boards equal native oito; the seed field is honoured', async () => {
  const pagina = await abrir();
  for (const semente of ['18446744073709551615', '0']) {
    await pagina.click('#aleatorio');
    const tab = await tabuleiro(pagina);
    assert.match(await texto(pagina, '#mensagem'), /resolvível em \d+ movimentos/);
    await pagina.$eval('#semente', (e) => (e.value = ''));
    await pagina.type('#semente', semente);
    await pagina.click('#resolver');
    // The methods ticked at first: all but iterative deepening.
    await compararComNativo(pagina, tab, semente, 'busca,genetico,otimo,largura,guloso,aestrela');
  }
  await fechar(pagina);
});

test('typed, malformed and unsolvable boards say what native oito says', async () => {
  const pagina = await abrir();
  const usar = async (t) => {
    await pagina.$eval('#digitado', (e) => (e.value = ''));
    await pagina.type('#digitado', t);
    await pagina.keyboard.press('Enter');
  };
  await usar('1 8 3 / 2 6 4 / 7 5 0');
  assert.equal(await tabuleiro(pagina), '183264750');
  assert.deepEqual(await pagina.$$eval('#distancias dd', (d) => d.map((e) => e.textContent)), ['9', '20', '0', '24']);

  for (const ruim of ['1023', '112345678', '10234567x']) {
    await usar(ruim);
    const r = nativo(['resolver', ruim]);
    assert.equal(r.status, 2);
    const motivo = r.stderr.match(/TABULEIRO invalido: (.*) \(veja/)[1];
    assert.equal(semAcentos(await texto(pagina, '#mensagem')), `Tabuleiro invalido: ${motivo}.`);
    assert.equal(await tabuleiro(pagina), '000000000', 'a malformed board takes the last one away');
  }

  // A malformed board in an address says so, and runs nothing.
  await pagina.goto(`${endereco}?tabuleiro=1023&metodos=busca&semente=1`);
  await pagina.waitForSelector('body[data-pronto=sim]');
  assert.match(await texto(pagina, '#mensagem'), /^Tabuleiro inválido: tem 4 valores.*Em seu lugar, o tabuleiro 2\.$/);
  assert.equal(await tabuleiro(pagina), MENU[1]);
  assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);

  await usar('021345678');
  const r = JSON.parse(nativo(['resolver', '021345678', '--json']).stdout);
  assert.equal(semAcentos(await texto(pagina, '#mensagem')), `Tabuleiro 021345678: impossivel resolver: ${r.motivo}.`);
  assert.match(r.motivo, /formam 1 par fora de ordem, um numero impar/);
  await pagina.click('#resolver');
  assert.match(await texto(pagina, '#estado-metodos'), /^Nada executado: impossível resolver: /);
  assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  await fechar(pagina);
});

test('arrow keys and clicks move the blank as the puzzle does', async () => {
  const pagina = await abrir(`?tabuleiro=${OBJETIVO}`);
  await pagina.focus('#tabuleiro');
  const passos = [
    ['ArrowUp', '012345678'], // the blank on the top row stays
    ['ArrowLeft', '012345678'],
    ['ArrowRight', '102345678'],
    ['ArrowDown', '142305678'],
    ['ArrowRight', '142350678'],
    ['ArrowRight', '142350678'],
    ['ArrowLeft', '142305678'],
    ['ArrowUp', '102345678'],
    ['ArrowLeft', '012345678'],
  ];
  for (const [tecla, esperado] of passos) {
    await pagina.keyboard.press(tecla);
    assert.equal(await tabuleiro(pagina), esperado, tecla);
  }
  // A click on the tile below the blank moves the blank down; one far away does nothing.
  await pagina.click('#tabuleiro .casa[data-casa="8"]');
  assert.equal(await tabuleiro(pagina), OBJETIVO);
  await pagina.click('#tabuleiro .casa[data-casa="3"]');
  assert.equal(await tabuleiro(pagina), '312045678');
  assert.match(await pagina.url(), /tabuleiro=312045678/);
  await fechar(pagina);
});

test('the genetic run streams 1501 generations without blocking the page, and stops when asked', async () => {
  const pagina = await abrir(`?tabuleiro=${MENU[2]}&metodos=genetico&semente=42`);
  await esperarPronto(pagina);
  assert.equal(await pagina.$eval('#grafico', (g) => g.dataset.geracoes), '1501');
  assert.match(await texto(pagina, '#geracao'), /^geração 1\.500 de 1\.500/);
  // The finished chart is the lab's own, with its two lines and the records.
  assert.equal(await pagina.$$eval('#grafico svg #melhor, #grafico svg #media', (l) => l.length), 2);
  const csv = await pagina.evaluate(async () => (await fetch(document.getElementById('baixar-csv').href)).text());
  const arquivo = path.join(perfil, 'curva.csv');
  const r = nativo(['curva', MENU[2], '--semente', '42', '--csv', arquivo]);
  assert.equal(r.status, 0, r.stderr);
  assert.equal(csv, fs.readFileSync(arquivo, 'utf8'), 'the CSV is what curva --csv writes');
  // The run is the worker's: no task of the page's own thread comes near
  // it. Measured against the run's own time rather than a fixed bound, so
  // that a busy machine, which slows both, changes nothing.
  const longas = await pagina.evaluate(() => window.tarefasLongas);
  const genetico = (await jsonDaPagina(pagina)).metodos.find((m) => m.metodo === 'genetico');
  assert.ok(
    Math.max(0, ...longas) < 500 * genetico.tempo_cpu,
    `main-thread tasks of ${longas} ms beside a run of ${genetico.tempo_cpu} s`,
  );

  await pagina.click('#resolver');
  await pagina.waitForFunction(() => Number(document.getElementById('grafico').dataset.geracoes) >= 20);
  await pagina.click('#parar');
  const parada = Number(await pagina.$eval('#grafico', (g) => g.dataset.geracoes));
  await new Promise((r) => setTimeout(r, 700));
  assert.equal(Number(await pagina.$eval('#grafico', (g) => g.dataset.geracoes)), parada);
  assert.ok(parada < 1501);
  // The chart, the status line and the table count the same generations.
  assert.match(await texto(pagina, '#estado-metodos'), new RegExp(`depois de ${parada} gerações`));
  assert.match(await texto(pagina, '#tabela-metodos tbody'), new RegExp(`interrompido na geração ${parada - 1}`));
  assert.equal(await pagina.$eval('#parar', (b) => b.disabled), true);
  await fechar(pagina);
});

test('each solution played ends on the goal; stepping back returns to the start', async () => {
  const inicio = MENU[1];
  const pagina = await abrir(`?tabuleiro=${inicio}&metodos=busca,genetico,otimo&semente=8`);
  await esperarPronto(pagina);
  await pagina.select('#velocidade', '40');
  const solucoes = await pagina.$$eval('#solucao option', (o) => o.map((e) => e.value));
  assert.deepEqual(solucoes, ['busca', 'genes', 'limpo', 'otimo']);
  const daPagina = await jsonDaPagina(pagina);
  const comprimento = {
    busca: daPagina.metodos[0].caminho.length,
    genes: daPagina.metodos[1].genes.length,
    limpo: daPagina.metodos[1].caminho.length,
    otimo: daPagina.metodos[2].caminho.length,
  };
  for (const s of solucoes) {
    await pagina.select('#solucao', s);
    assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), inicio);
    await pagina.click('#tocar');
    await pagina.waitForFunction(() => /objetivo alcançado/.test(document.getElementById('passo').textContent));
    await pagina.waitForFunction(() => /tocar/.test(document.getElementById('tocar').textContent));
    assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), OBJETIVO, s);
    const n = comprimento[s];
    assert.match(await texto(pagina, '#passo'), new RegExp(`^passo ${n} de ${n}`), s);
    for (let k = 0; k < n; ++k) await pagina.click('#voltar');
    assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), inicio, s);
    assert.match(await texto(pagina, '#passo'), /^início/);
  }
  // The genes' refused moves are shown as refused, with the distances of the
  // board they leave as it was, as `oito passos` prints them.
  await pagina.select('#solucao', 'genes');
  const genes = daPagina.metodos[1].genes.join('');
  const passos = nativo(['passos', inicio, genes]).stdout;
  const recusados = [...passos.matchAll(/passo (\d+): \w+ \(recusado\)/g)].map((m) => Number(m[1]));
  assert.ok(recusados.length > 0, 'seed 8 on board 2 has refused genes');
  for (const k of recusados.slice(0, 3)) {
    await pagina.$eval('#deslizador', (d, v) => {
      d.value = v;
      d.dispatchEvent(new Event('input'));
    }, k);
    assert.match(await texto(pagina, '#passo'), new RegExp(`^passo ${k} de .*\\(recusado`));
    assert.equal(await pagina.$eval('#tabuleiro-passo', (t) => t.classList.contains('recusado')), true);
  }
  await fechar(pagina);
});

// What a reader of the page at this width cannot read: the page wider than
// the window, a table cell cut or out of view, a chart's word under 11 px,
// out of its chart or over another word.
async function defeitosDeLeitura(pagina) {
  return pagina.evaluate(() => {
    const defeitos = [];
    const largura = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > largura) defeitos.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    for (const c of document.querySelectorAll('main td, main th')) {
      if (!c.offsetParent) continue;
      const r = c.getBoundingClientRect();
      if (r.right > largura + 0.5 || r.left < -0.5) defeitos.push(`cell "${c.textContent}" is out of view`);
      if (c.scrollWidth > c.clientWidth + 1) defeitos.push(`cell "${c.textContent}" is cut`);
    }
    for (const svg of document.querySelectorAll('main svg')) {
      const caixa = svg.getBoundingClientRect();
      const textos = [...svg.querySelectorAll('text')].filter((t) => t.textContent.trim());
      const caixas = textos.map((t) => t.getBoundingClientRect());
      textos.forEach((t, i) => {
        const escala = caixa.width / svg.viewBox.baseVal.width;
        const px = parseFloat(getComputedStyle(t).fontSize) * escala;
        if (px < 11) defeitos.push(`"${t.textContent}" is ${px.toFixed(1)} px`);
        const r = caixas[i];
        if (r.left < caixa.left - 1 || r.right > caixa.right + 1 || r.top < caixa.top - 1 || r.bottom > caixa.bottom + 1)
          defeitos.push(`"${t.textContent}" leaves its chart`);
        for (let j = 0; j < i; ++j) {
          const o = caixas[j];
          const x = Math.min(r.right, o.right) - Math.max(r.left, o.left);
          const y = Math.min(r.bottom, o.bottom) - Math.max(r.top, o.top);
          if (x > 1 && y > 1) defeitos.push(`"${t.textContent}" lies over "${textos[j].textContent}"`);
        }
      });
    }
    return defeitos;
  });
}

test('readable at every width from 320 to 1920 px, the first screen holding what a run needs; screenshots', async () => {
  fs.mkdirSync(CAPTURAS, { recursive: true });
  for (const largura of [320, 360, 768, 1280, 1920]) {
    // A budget that iterative deepening reaches soon: its row's work is the longest there is.
    const pagina = await abrir(`?tabuleiro=${MENU[1]}&orcamento=100000`, largura);
    await pagina.setViewport({ width: largura, height: 800 });
    // Before any run: no empty chart box, a line saying what will come there.
    assert.equal(await pagina.$eval('#grafico', (g) => g.getBoundingClientRect().height), 0, `${largura}`);
    assert.match(await texto(pagina, '#geracao'), /O gráfico aparece aqui/);
    const alto = (id) =>
      pagina.$eval(id, (e) => {
        const { top, bottom, left, right, height } = e.getBoundingClientRect();
        return { top, bottom, left, right, height };
      });
    const resolver = await alto('#resolver');
    if (largura >= 1280) {
      // The board, its distances, the methods and Resolver on the first screen.
      for (const id of ['#tabuleiro', '#distancias', '#escolha-metodos', '#resolver'])
        assert.ok((await alto(id)).bottom <= 800, `${id} on the first screen at ${largura}`);
    }
    // The board's controls: one height, and those side by side on one line.
    const controles = await Promise.all(['#menu', '#digitado', '#form-digitado button', '#aleatorio'].map(alto));
    for (const [i, c] of controles.entries()) {
      assert.ok(Math.abs(c.height - controles[0].height) <= 1, `one height at ${largura}`);
      for (const o of controles.slice(0, i))
        if (c.top < o.bottom && o.top < c.bottom) assert.ok(Math.abs(c.bottom - o.bottom) <= 1, `aligned at ${largura}`);
    }
    const [campo, usar] = [controles[1], controles[2]];
    assert.ok(usar.left >= campo.right && usar.top < campo.bottom, `"Usar" beside its field at ${largura}`);
    assert.ok(resolver.top < (await alto('#secao-parametros')).top, `Resolver before the parameters at ${largura}`);
    // All seven methods side by side.
    for (const c of await pagina.$$('input[name=metodo]')) if (!(await c.evaluate((e) => e.checked))) await c.click();
    await pagina.click('#resolver');
    await esperarPronto(pagina);
    assert.deepEqual(await defeitosDeLeitura(pagina), [], `at ${largura} px`);
    if ([360, 768, 1280].includes(largura)) {
      await pagina.screenshot({ path: path.join(CAPTURAS, `pagina-${largura}.png`), fullPage: true });
      // Each part alone as well, at full scale where the whole page is too tall to read.
      for (const secao of ['tabuleiro', 'parametros', 'metodos', 'curva', 'passos', 'lotes'])
        await (await pagina.$(`#secao-${secao}`)).screenshot({ path: path.join(CAPTURAS, `${secao}-${largura}.png`) });
    }
    await fechar(pagina);
  }
});

// ---------- the parameters panel, against plain transcriptions ----------

// The board after the blank moves `mov` (0 up, 1 down, 2 left, 3 right), or
// null where the edge stops it.
function mover(t, mov) {
  const b = t.indexOf('0');
  const destino = [b >= 3 ? b - 3 : -1, b < 6 ? b + 3 : -1, b % 3 ? b - 1 : -1, b % 3 < 2 ? b + 1 : -1][mov];
  if (destino < 0) return null;
  const c = t.split('');
  [c[b], c[destino]] = [c[destino], c[b]];
  return c.join('');
}

// The depth-first search with a closed list: a board is closed when it is
// expanded; a board at the limit is tested, never expanded; each child is
// looked up in the closed list when its turn comes, in the order up, down,
// left, right.
function profundidadeComFechados(inicio, limite, objetivo) {
  const fechados = new Set();
  const caminho = [];
  const busca = (t, d) => {
    if (t === objetivo) return true;
    if (d >= limite) return false;
    fechados.add(t);
    for (let mov = 0; mov < 4; ++mov) {
      const filho = mover(t, mov);
      if (filho === null || fechados.has(filho)) continue;
      caminho.push(mov);
      if (busca(filho, d + 1)) return true;
      caminho.pop();
    }
    return false;
  };
  const resolvido = busca(inicio, 0);
  return { resolvido, movimentos: resolvido ? caminho.length : null, caminho: resolvido ? caminho : [], fechados: fechados.size };
}

// Fewest moves to `objetivo`, breadth first from it (a move undoes itself).
function distanciaAte(inicio, objetivo) {
  const distancia = new Map([[objetivo, 0]]);
  for (let fila = [objetivo]; fila.length; ) {
    const proxima = [];
    for (const t of fila)
      for (let mov = 0; mov < 4; ++mov) {
        const f = mover(t, mov);
        if (f !== null && !distancia.has(f)) distancia.set(f, distancia.get(t) + 1), proxima.push(f);
      }
    if (distancia.has(inicio)) return distancia.get(inicio);
    fila = proxima;
  }
  return null;
}

// The three distances toward `objetivo`, blank included: cells that differ,
// the cells each value stands from its goal cell, and neighbours along a row
// that stand in the goal's order reversed.
function distanciasAte(t, objetivo) {
  const casa = (v) => objetivo.indexOf(v);
  let trocadas = 0;
  let man = 0;
  let inv = 0;
  for (let i = 0; i < 9; ++i) {
    trocadas += t[i] !== objetivo[i];
    man += Math.abs(Math.floor(i / 3) - Math.floor(casa(t[i]) / 3)) + Math.abs((i % 3) - (casa(t[i]) % 3));
    if (i % 3) inv += casa(t[i - 1]) === casa(t[i]) + 1;
  }
  return [trocadas, man, inv].map(String);
}

async function buscaDaPagina(pagina) {
  await esperarPronto(pagina);
  const j = await jsonDaPagina(pagina);
  const { movimentos, caminho, fechados, resolvido, parametros } = j.metodos.find((m) => m.metodo === 'busca');
  assert.equal('parametros' in j, false, 'parameters belong to each method, as in resolver --json');
  return { json: j, parametros, busca: { resolvido, movimentos, caminho, fechados } };
}

test('a changed depth limit, from the address and from the panel, gives the depth-first search at that limit', async () => {
  // From the address: the run repeats, the panel shows the limit, the JSON
  // carries it and nothing else.
  for (const [tab, limite] of [[MENU[1], 40], [MENU[1], 20], [MENU[6], 1000]]) {
    const pagina = await abrir(`?tabuleiro=${tab}&metodos=busca&profundidade=${limite}`);
    const { parametros, busca } = await buscaDaPagina(pagina);
    assert.deepEqual(busca, profundidadeComFechados(tab, limite, OBJETIVO), `${tab} at ${limite}`);
    assert.deepEqual(parametros, { profundidade: limite });
    assert.equal(await pagina.$eval('#p-profundidade', (e) => e.value), String(limite));
    await fechar(pagina);
  }
  // From the panel: the address takes the changed limit; back to the
  // default, the address and the JSON hold no parameter and the run is 100's.
  const pagina = await abrir(`?tabuleiro=${MENU[1]}&metodos=busca`);
  await pagina.$eval('#p-profundidade', (e) => (e.value = ''));
  await pagina.type('#p-profundidade', '31');
  await pagina.click('#form-parametros button[type=submit]');
  const { busca } = await buscaDaPagina(pagina);
  assert.deepEqual(busca, profundidadeComFechados(MENU[1], 31, OBJETIVO));
  assert.match(pagina.url(), /[?&]profundidade=31(&|$)/);
  await pagina.click('#padroes');
  await pagina.click('#resolver');
  const padrao = await buscaDaPagina(pagina);
  assert.deepEqual(padrao.busca, profundidadeComFechados(MENU[1], 100, OBJETIVO));
  assert.equal(padrao.parametros, undefined);
  assert.doesNotMatch(pagina.url(), /profundidade/);
  await fechar(pagina);
});

test('a refused set of parameters says why and runs nothing', async () => {
  const casos = [
    // A field refused alone is named by its label.
    ['profundidade=5000', 'limite de profundidade: a profundidade limite deve estar entre 0 e 3000'],
    ['populacao=abc', 'população: "abc" não é um número inteiro'],
    ['objetivo=112345678', /^tabuleiro objetivo: ./],
    ['elite=900&mutantes=90', /^a elite, os filhos do cruzamento e os mutantes \(1010\)/],
  ];
  for (const [consulta, motivo] of casos) {
    const pagina = await abrir(`?tabuleiro=${MENU[1]}&metodos=busca,genetico,otimo&semente=3&${consulta}`);
    const dito = (await texto(pagina, '#estado-parametros')).match(/^Parâmetros recusados: (.*)\.$/);
    assert.ok(dito, consulta);
    if (typeof motivo === 'string') assert.equal(dito[1], motivo);
    else assert.match(dito[1], motivo);
    assert.match(await texto(pagina, '#estado-metodos'), /^Nada executado/);
    assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0, consulta);
    assert.equal(await pagina.$eval('#grafico', (g) => g.dataset.geracoes), '0');
    await fechar(pagina);
  }
});

test("the engine's table of parameters: the native help's words, and each bound refused for the native reason", async () => {
  const pagina = await abrir();
  // An engine of the page's own, as its modules hold one.
  await pagina.evaluate(async () => {
    window.motorDoTeste = await criarMotor();
  });
  const tabela = JSON.parse(await pagina.evaluate(() => motorDoTeste.tabelaDeParametros()));
  assert.deepEqual(
    tabela.map((p) => p.nome),
    ['populacao', 'cromossomo', 'geracoes', 'elite', 'pares', 'corte', 'mutantes', 'peso_trocadas',
      'peso_manhattan', 'peso_inversoes', 'profundidade', 'heuristica', 'orcamento', 'objetivo'],
  );
  const ajuda = nativo(['resolver', '--help']).stdout;
  for (const p of tabela) {
    assert.match(ajuda, new RegExp(`^  ${p.opcao} \\S+ +${p.ajuda.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`, 'm'), p.nome);
    if (!('minimo' in p)) continue;
    for (const valor of [p.minimo - 1, p.maximo + 1]) {
      const r = nativo(['resolver', '1', p.opcao, String(valor)]);
      const dito = JSON.parse(await pagina.evaluate((o) => motorDoTeste.validarParametros(o), JSON.stringify({ [p.nome]: valor })));
      // Past what a whole number of the lab holds (the budget's 2^31 - 1),
      // the value is no number to either, each quoting it as it was given.
      if (valor > 2 ** 31 - 1) {
        assert.equal(r.stderr, `Erro: ${p.opcao}: "${valor}" nao e um numero inteiro (veja: oito resolver --help)\n`);
        assert.equal(semAcentos(dito.erro), `${p.nome}: ${valor} nao e um numero inteiro`);
        continue;
      }
      const motivo = r.stderr.match(/^Erro: parametros recusados \([^)]*\): (.*) \(veja: oito resolver --help\)\n$/);
      assert.ok(motivo, r.stderr);
      assert.equal(semAcentos(dito.erro), motivo[1], `${p.nome} ${valor}`);
    }
  }
  await fechar(pagina);
});

test('another goal board: distances, optimum and each path toward it', async () => {
  const objetivo = '123456780';
  const tab = MENU[1];
  // Toward it, the depth-first search at 100 meets the goal at depth 100
  // exactly: a board at the limit is tested.
  const pagina = await abrir(`?tabuleiro=${tab}&metodos=busca,otimo&objetivo=${objetivo}`);
  const dd = await pagina.$$eval('#distancias dd', (d) => d.map((e) => e.textContent));
  const otimo = distanciaAte(tab, objetivo);
  assert.deepEqual(dd, [...distanciasAte(tab, objetivo), String(otimo)]);
  const { json, busca } = await buscaDaPagina(pagina);
  assert.deepEqual(busca, profundidadeComFechados(tab, 100, objetivo));
  assert.equal(busca.movimentos, 100);
  assert.deepEqual(json.metodos.map((m) => m.parametros), [{ objetivo }, { objetivo }]);
  assert.equal(json.metodos.find((m) => m.metodo === 'otimo').movimentos, otimo);
  // The optimum played ends on the new goal, its distances there all zero.
  await pagina.select('#solucao', 'otimo');
  await pagina.$eval('#deslizador', (d) => {
    d.value = d.max;
    d.dispatchEvent(new Event('input'));
  });
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), objetivo);
  assert.match(await texto(pagina, '#passo'), /objetivo alcançado/);
  assert.deepEqual(await pagina.$$eval('#distancias-passo dd', (d) => d.map((e) => e.textContent)), ['0', '0', '0']);
  // A board of the other parity cannot reach it, and says so.
  await pagina.$eval('#digitado', (e) => (e.value = '213456780'));
  await pagina.focus('#digitado');
  await pagina.keyboard.press('Enter');
  const r = JSON.parse(nativo(['resolver', '213456780', '--objetivo', objetivo, '--json']).stdout);
  assert.match(r.motivo, /formam 1 par fora de ordem, e no objetivo 0 pares/);
  assert.equal(semAcentos(await texto(pagina, '#mensagem')), `Tabuleiro 213456780: impossivel resolver: ${r.motivo}.`);
  assert.deepEqual(semTempo(await jsonDaPagina(pagina)), r);
  await fechar(pagina);
});

test('the genetic search with changed parameters streams every generation it was given', async () => {
  const pagina = await abrir(`?tabuleiro=${MENU[3]}&metodos=genetico&semente=5&geracoes=120&populacao=300&elite=40`);
  await esperarPronto(pagina);
  assert.equal(await pagina.$eval('#grafico', (g) => g.dataset.geracoes), '121');
  assert.match(await texto(pagina, '#geracao'), /^geração 120 de 120/);
  const j = await jsonDaPagina(pagina);
  assert.deepEqual(j.metodos[0].parametros, { populacao: 300, geracoes: 120, elite: 40 });
  const g = j.metodos[0];
  assert.equal(g.resolvido, true);
  // The cleaned path reaches the goal from the board.
  assert.equal(g.caminho.reduce((t, mov) => mover(t, mov), MENU[3]), OBJETIVO);
  await fechar(pagina);
});

// Changed parameters, run by the page from the address and by native oito
// with the same options: the two documents equal field by field (but
// tempo_cpu), each method's object with the parameters it used. Each case
// changes what its method reads, so that a parameter dropped, swapped or
// passed to the wrong method on the way into the engine shows.
// The command-line options of the page's parameters: peso_trocadas: 10 is --peso-trocadas 10.
const opcoesDe = (parametros) =>
  Object.entries(parametros).flatMap(([k, v]) => ['--' + k.replace(/_/g, '-'), String(v)]);

test('changed parameters: each method as native oito resolver --json gives it with the same options', async () => {
  const casos = [
    // Population, elite, crossover pairs, mutants, cut and chromosome length;
    // the records come late, from many generations bred with them.
    [MENU[6], 'genetico', '10',
      { populacao: 300, cromossomo: 60, geracoes: 300, elite: 24, pares: 14, corte: 20, mutantes: 30 }],
    // The three weights alone.
    [MENU[1], 'genetico', '23',
      { populacao: 200, geracoes: 150, peso_trocadas: 10, peso_manhattan: 30, peso_inversoes: 5 }],
    // A run too small to reach the goal: its nulls.
    [MENU[2], 'genetico', '3', { populacao: 60, geracoes: 30, elite: 6 }],
    [MENU[0], 'busca', null, { profundidade: 31 }],
    [MENU[4], 'otimo', null, { objetivo: '123456780' }],
    // Every method toward another goal, each with its own parameters: the
    // search's limit only in busca's object, the genetic ones only in genetico's.
    [MENU[5], 'busca,genetico,otimo', '5',
      { populacao: 120, geracoes: 100, elite: 10, corte: 50, peso_inversoes: 7, profundidade: 60, objetivo: '312045678' }],
  ];
  const pagina = await abrir();
  for (const [tab, metodos, semente, parametros] of casos) {
    const consulta = new URLSearchParams({ tabuleiro: tab, metodos, ...(semente ? { semente } : {}), ...parametros });
    await pagina.goto(`${endereco}?${consulta}`);
    await pagina.waitForSelector('body[data-pronto=sim]');
    await esperarPronto(pagina);
    const opcoes = opcoesDe(parametros);
    const comSemente = semente ? ['--semente', semente] : [];
    const r = nativo(['resolver', tab, '--metodo', metodos, '--json', ...comSemente, ...opcoes]);
    assert.equal(r.status, 0, r.stderr);
    const esperado = semTempo(JSON.parse(r.stdout));
    assert.ok(esperado.metodos.every((m) => m.parametros), `${consulta}: native gives each method's parameters`);
    assert.deepEqual(semTempo(await jsonDaPagina(pagina)), esperado, String(consulta));
    assert.equal(textoSemTempo(await textoDaPagina(pagina)), textoSemTempo(r.stdout), String(consulta));
    if (!metodos.includes('genetico')) continue;
    // The chart: every generation it was given, each as curva --csv gives it.
    const geracoes = parametros.geracoes + 1;
    assert.equal(await pagina.$eval('#grafico', (g) => g.dataset.geracoes), String(geracoes));
    const csv = await pagina.evaluate(async () => (await fetch(document.getElementById('baixar-csv').href)).text());
    const arquivo = path.join(perfil, 'curva-parametros.csv');
    const { profundidade, ...daCurva } = parametros;
    const c = nativo(['curva', tab, '--semente', semente, '--csv', arquivo, ...opcoesDe(daCurva)]);
    assert.equal(c.status, 0, c.stderr);
    assert.equal(csv, fs.readFileSync(arquivo, 'utf8'), `${consulta}: the CSV is what curva --csv writes`);
  }
  await fechar(pagina);
});

test('a value typed in the panel is refused for the reason native oito gives for the same option', async () => {
  // [key, what is typed]: a negative number is a number out of bounds; the rest are no numbers.
  const casos = [
    ['populacao', '-5'],
    ['peso_trocadas', '-2'],
    ['profundidade', '-1'],
    ['mutantes', 'abc'],
    ['geracoes', '1.5'],
  ];
  const pagina = await abrir(`?tabuleiro=${MENU[1]}`);
  for (const [chave, digitado] of casos) {
    const [opcao] = opcoesDe({ [chave]: digitado });
    const r = nativo(['resolver', MENU[1], opcao, digitado]);
    assert.equal(r.status, 2, r.stderr);
    // Where native names the option, the panel names the field by its label.
    const motivo = r.stderr
      .match(/^Erro: (?:parametros recusados \([^)]*\): )?(.*) \(veja: oito resolver --help\)\n$/)[1]
      .replace(`${opcao}: `, '');
    const rotulo = await pagina.$eval(`#p-${chave}`, (e) => e.parentElement.querySelector('span').textContent);
    if (chave === 'populacao') assert.equal(motivo, 'a populacao deve estar entre 1 e 100000 (recebido: -5)');
    await pagina.click('#padroes');
    const padrao = await pagina.$eval(`#p-${chave}`, (e) => e.value);
    await pagina.click(`#p-${chave}`, { clickCount: 3 });
    await pagina.keyboard.type(digitado);
    await pagina.keyboard.press('Tab');
    assert.equal(await pagina.$eval(`#p-${chave}`, (e) => e.value), digitado);
    assert.equal(semAcentos(await texto(pagina, '#estado-parametros')), semAcentos(`Parâmetros recusados: ${rotulo}: ${motivo}.`), `${chave} ${digitado}`);
    const recusaDoCampo = () => pagina.$eval(`#p-${chave}`, (e) => [e.parentElement.querySelector('.erro').textContent, e.getAttribute('aria-invalid')]);
    assert.equal(semAcentos((await recusaDoCampo())[0]), semAcentos(motivo), `${chave}: the reason under its field`);
    // Put right, the field and the panel say nothing more.
    await pagina.click(`#p-${chave}`, { clickCount: 3 });
    await pagina.keyboard.type(padrao);
    await pagina.keyboard.press('Tab');
    assert.deepEqual(await recusaDoCampo(), ['', 'false'], `${chave} put right`);
    assert.equal(await texto(pagina, '#estado-parametros'), '');
  }
  await fechar(pagina);
});

// ---------- the searches between the blind one and the genetic one ----------

const PROCURAS = ['largura', 'aprofundamento', 'guloso', 'aestrela'];
const NOMES_DAS_PROCURAS = { largura: 'busca em largura', aprofundamento: 'aprofundamento iterativo', guloso: 'busca gulosa', aestrela: 'A*' };
// Menu boards 8 (20 moves: iterative deepening well within its budget) and 3 (31 moves).
const TAB_RASO = 7;
const TAB_FUNDO = 2;
const HEURISTICAS = ['pecas_trocadas', 'distancia_man', 'inversoes', 'trocadas_sem_branco', 'manhattan_sem_branco', 'passo'];

// A search's work as a reader of Portuguese writes it, from its JSON's
// counts by the platform's formatting: "79.800 gerados, ..., b* 1,791".
function trabalhoEsperado(m) {
  const contado = (n, um, varios) => `${emPortugues(n)} ${n === 1 ? um : varios}`;
  const partes = [contado(m.gerados, 'gerado', 'gerados'), contado(m.expandidos, 'expandido', 'expandidos'), contado(m.mantidos, 'mantido', 'mantidos')];
  if (m.ramificacao !== null) partes.push(`b* ${emPortugues(m.ramificacao, 3)}`);
  if (m.orcamento_esgotado) partes.push('orçamento esgotado');
  return (m.resolvido ? '' : 'não encontrou solução; ') + partes.join(', ');
}

// The page's run of `metodos` on `tab` against native oito resolver --json
// with the same methods and options: the download byte for byte (but
// tempo_cpu), and each row of the table from native's figures. Each path
// found replays to the goal; those that must be shortest are, against a
// breadth-first search of the test's own. Native's document.
async function procurasComoNativo(pagina, tab, metodos, opcoes = []) {
  await esperarPronto(pagina);
  const r = nativo(['resolver', tab, '--metodo', metodos.join(','), '--json', ...opcoes]);
  assert.equal(r.status, 0, r.stderr);
  const quando = `${tab} ${metodos} ${opcoes.join(' ')}`;
  assert.equal(textoSemTempo(await textoDaPagina(pagina)), textoSemTempo(r.stdout), quando);
  const j = JSON.parse(r.stdout);
  const linhas = await linhasDaTabela(pagina);
  assert.deepEqual(Object.keys(linhas), metodos, quando);
  const otimo = distanciaAte(tab, OBJETIVO);
  for (const m of j.metodos) {
    const l = linhas[m.metodo];
    const semSolucao = m.resolvido ? null : '—';
    assert.deepEqual(
      [l['método'], l.movimentos, l.limpos, l.excesso, l.trabalho],
      [NOMES_DAS_PROCURAS[m.metodo], semSolucao ?? emPortugues(m.movimentos), semSolucao ?? emPortugues(m.caminho.length), semSolucao ?? emPortugues(m.excesso), trabalhoEsperado(m)],
      `${quando}: ${m.metodo}`,
    );
    assert.match(l.tempo, /^\d+,\d{3} s$/);
    if (!m.resolvido) continue;
    assert.equal(m.caminho.reduce((t, mov) => mover(t, mov), tab), OBJETIVO, `${quando}: ${m.metodo} reaches the goal`);
    const curto = m.metodo !== 'guloso' && !['pecas_trocadas', 'distancia_man', 'inversoes', 'passo'].includes(m.parametros?.heuristica);
    if (curto) assert.equal(m.caminho.length, otimo, `${quando}: ${m.metodo} is shortest`);
    assert.equal(m.excesso, m.caminho.length - otimo);
  }
  return j;
}

test('the four searches, on a menu board and from the address, as native oito resolver --json gives them', async () => {
  const pagina = await abrir();
  // As a learner asks: a board from the menu, the four ticked, Resolver.
  await pagina.select('#menu', MENU[TAB_RASO]);
  for (const c of await pagina.$$('input[name=metodo]'))
    if ((await c.evaluate((e) => e.checked)) !== PROCURAS.includes(await c.evaluate((e) => e.value))) await c.click();
  await pagina.click('#resolver');
  const j = await procurasComoNativo(pagina, MENU[TAB_RASO], PROCURAS);
  assert.ok(j.metodos.every((m) => m.resolvido && m.ramificacao > 1), 'every search solves it');
  // b* with a decimal comma, counts with a thousands point.
  assert.match((await linhasDaTabela(pagina)).largura.trabalho, /^\d{1,3}(\.\d{3})+ gerados, .* b\* \d,\d{3}$/);
  assert.equal(new URL(await pagina.url()).searchParams.get('metodos'), PROCURAS.join(','));
  // From the address, on other boards, the 31 moves of the hardest among them.
  for (const tab of [MENU[TAB_FUNDO], MENU[0], OBJETIVO]) {
    const metodos = tab === MENU[TAB_FUNDO] ? ['largura', 'guloso', 'aestrela'] : PROCURAS;
    await pagina.goto(`${endereco}?tabuleiro=${tab}&metodos=${metodos.join(',')}`);
    await pagina.waitForSelector('body[data-pronto=sim]');
    const noObjetivo = await procurasComoNativo(pagina, tab, metodos);
    // On the goal itself, a path of no moves: no b*.
    if (tab === OBJETIVO) assert.ok(noObjetivo.metodos.every((m) => m.resolvido && m.movimentos === 0 && m.ramificacao === null));
  }
  await fechar(pagina);
});

test('a heuristic chosen in the panel guides greedy and A*, and the address keeps it', async () => {
  const tab = MENU[TAB_FUNDO];
  const pagina = await abrir(`?tabuleiro=${tab}&metodos=guloso,aestrela`);
  // The list holds the engine's names, the textbooks' Manhattan distance first chosen.
  const lista = await pagina.$eval('#p-heuristica', (e) => ({
    nomes: [...e.options].map((o) => o.textContent),
    valor: e.value,
    rotulo: e.closest('label').firstChild.textContent,
    leem: e.closest('label').querySelector('small').textContent,
  }));
  assert.deepEqual(lista, { nomes: HEURISTICAS, valor: 'manhattan_sem_branco', rotulo: 'heurística', leem: 'busca gulosa, A*' });
  const antes = await procurasComoNativo(pagina, tab, ['guloso', 'aestrela']);
  await pagina.select('#p-heuristica', 'trocadas_sem_branco');
  await pagina.click('#form-parametros button[type=submit]');
  const depois = await procurasComoNativo(pagina, tab, ['guloso', 'aestrela'], ['--heuristica', 'trocadas_sem_branco']);
  assert.ok(depois.metodos[1].gerados > antes.metodos[1].gerados, 'misplaced tiles guide A* less well than Manhattan distance');
  assert.deepEqual(depois.metodos.map((m) => m.parametros), [{ heuristica: 'trocadas_sem_branco' }, { heuristica: 'trocadas_sem_branco' }]);
  const url = new URL(await pagina.url());
  assert.equal(url.searchParams.get('heuristica'), 'trocadas_sem_branco');
  // Reloaded, the same run with the same heuristic.
  const baixado = textoSemTempo(await textoDaPagina(pagina));
  await pagina.reload();
  await pagina.waitForSelector('body[data-pronto=sim]');
  await esperarPronto(pagina);
  assert.equal(await pagina.$eval('#p-heuristica', (e) => e.value), 'trocadas_sem_branco');
  assert.equal(textoSemTempo(await textoDaPagina(pagina)), baixado);
  // A heuristic the engine does not know, from the address: shown, refused
  // with the names native lists, nothing run.
  await pagina.goto(`${endereco}?tabuleiro=${tab}&metodos=aestrela&heuristica=xyz`);
  await pagina.waitForSelector('body[data-pronto=sim]');
  const nomes = motivoNativo(['resolver', tab, '--heuristica', 'xyz'], /Erro: --heuristica: "xyz" nao e uma heuristica: (.*) \(veja/);
  assert.equal(nomes, `${HEURISTICAS.slice(0, -1).join(', ')} ou passo`);
  assert.equal(await pagina.$eval('#p-heuristica', (e) => e.value), 'xyz');
  assert.equal(await texto(pagina, '#estado-parametros'), `Parâmetros recusados: heurística: "xyz" não é uma heurística: ${nomes}.`);
  assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  await fechar(pagina);
});

test('a budget that stops iterative deepening says so, and leaves no path of it to play', async () => {
  const tab = MENU[TAB_FUNDO];
  const pagina = await abrir(`?tabuleiro=${tab}&metodos=aprofundamento,aestrela&orcamento=100`);
  const j = await procurasComoNativo(pagina, tab, ['aprofundamento', 'aestrela'], ['--orcamento', '100']);
  const [a, e] = j.metodos;
  assert.deepEqual([a.resolvido, a.orcamento_esgotado, a.gerados, a.ramificacao, a.parametros], [false, true, 100, null, { orcamento: 100 }]);
  assert.equal(e.parametros, undefined, 'A* reads no budget');
  assert.match((await linhasDaTabela(pagina)).aprofundamento.trabalho, /^não encontrou solução; 100 gerados, .*, orçamento esgotado$/);
  assert.equal(await pagina.$eval('#p-orcamento', (c) => c.value), '100');
  const solucoes = await pagina.$$eval('#solucao option', (o) => o.map((e) => e.value));
  assert.deepEqual(solucoes, ['otimo', 'aestrela']);
  await fechar(pagina);
});

test('an A* path played lands on the goal; every search path ends there', async () => {
  const tab = MENU[TAB_FUNDO];
  const pagina = await abrir(`?tabuleiro=${tab}&metodos=otimo,largura,guloso,aestrela`);
  await esperarPronto(pagina);
  const j = await jsonDaPagina(pagina);
  const caminhos = Object.fromEntries(j.metodos.map((m) => [m.metodo, m.caminho]));
  assert.deepEqual(await pagina.$$eval('#solucao option', (o) => o.map((e) => e.value)), ['otimo', 'largura', 'guloso', 'aestrela']);
  assert.equal(
    await pagina.$eval('#solucao option[value=aestrela]', (e) => e.textContent),
    `A* (${caminhos.aestrela.length} movimentos)`,
  );
  await pagina.select('#velocidade', '40');
  await pagina.select('#solucao', 'aestrela');
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), tab);
  await pagina.click('#tocar');
  await pagina.waitForFunction(() => /objetivo alcançado/.test(document.getElementById('passo').textContent));
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), OBJETIVO);
  const n = caminhos.aestrela.length;
  assert.match(await texto(pagina, '#passo'), new RegExp(`^passo ${n} de ${n}`));
  for (const s of ['largura', 'guloso']) {
    await pagina.select('#solucao', s);
    await pagina.$eval('#deslizador', (d) => {
      d.value = d.max;
      d.dispatchEvent(new Event('input'));
    });
    assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), OBJETIVO, s);
    assert.match(await texto(pagina, '#passo'), new RegExp(`^passo ${caminhos[s].length} de ${caminhos[s].length}: .*objetivo alcançado`), s);
  }
  await fechar(pagina);
});

test('iterative deepening runs off the page\'s thread: Parar stops it, and what was to come after it', async () => {
  // A budget that would keep it going for many seconds: Parar comes first.
  const pagina = await abrir(`?tabuleiro=${MENU[TAB_FUNDO]}&metodos=otimo,aprofundamento,aestrela&orcamento=1000000000`);
  await pagina.waitForFunction(() => /^Aprofundamento iterativo rodando/.test(document.getElementById('estado-metodos').textContent));
  // The page answers while it runs: the optimum is in the table already, and Parar is heard.
  assert.deepEqual(Object.keys(await linhasDaTabela(pagina)), ['otimo']);
  await pagina.click('#parar');
  assert.match(await texto(pagina, '#estado-metodos'), /^Execução parada durante aprofundamento iterativo, depois de \d+,\d{3} s\.$/);
  const linhas = await linhasDaTabela(pagina);
  assert.match(linhas.aprofundamento.trabalho, /^interrompido depois de \d+,\d{3} s$/);
  assert.equal(linhas.aestrela.trabalho, 'não executado: parado antes');
  assert.equal(linhas.aprofundamento.movimentos, '—');
  assert.equal(await pagina.$eval('#parar', (b) => b.disabled), true);
  // The download holds what ended.
  assert.deepEqual((await jsonDaPagina(pagina)).metodos.map((m) => m.metodo), ['otimo']);
  await fechar(pagina);
});

// ---------- what the page asks of the engine ----------

// Each refusal as native oito words it, the reason alone: the page's engine
// must give that reason, and nothing else, for the same bad input.
const motivoNativo = (args, padrao) => {
  const r = nativo(args);
  assert.equal(r.status, 2, `${args.join(' ')}: ${r.stderr}`);
  return r.stderr.match(padrao)[1];
};

test('every export refuses a bad board, bad parameters, a bad seed or bad moves with the engine\'s reason, never a default', async () => {
  const naoTabuleiro = motivoNativo(['resolver', '1023'], /TABULEIRO invalido: (.*) \(veja/);
  const limite = motivoNativo(['resolver', '2', '--profundidade', '5000'], /parametros recusados \(.*?\): (.*) \(veja/);
  const populacao = motivoNativo(['resolver', '2', '--populacao', '0'], /parametros recusados \(.*?\): (.*) \(veja/);
  const objetivo = motivoNativo(['resolver', '2', '--objetivo', '11'], /--objetivo invalido: (.*) \(veja/);
  const movimentos = motivoNativo(['passos', '2', 'xyz'], /MOVIMENTOS invalidos: (.*) \(veja/);
  const semente = motivoNativo(['resolver', '2', '--semente', 'x'], /Erro: (.*) \(veja/);
  const ruins = [
    // [call, its arguments, the reason]
    ['lerTabuleiro', ['1023'], naoTabuleiro],
    ['analisar', ['1023', '{}'], naoTabuleiro],
    ['analisar', ['2', '{"profundidade":5000}'], limite],
    ['analisar', ['2', '{"objetivo":"11"}'], `objetivo: "11" nao e um tabuleiro: ${objetivo}`],
    ['resolverBusca', ['1023', '{}'], naoTabuleiro],
    ['resolverBusca', ['2', '{"profundidade":5000}'], limite],
    ['resolverOtimo', ['1023', '{}'], naoTabuleiro],
    ['resolverOtimo', ['2', '{"populacao":0}'], populacao],
    ['resolverGenetico', ['1023', '1', '{}'], naoTabuleiro],
    ['resolverGenetico', ['2', '1', '{"populacao":0}'], populacao],
    ['resolverGenetico', ['2', 'x', '{}'], semente],
    ['documentoDoResolver', ['1023', '{}', '[]', '[]'], naoTabuleiro],
    ['documentoDoResolver', ['2', '{"profundidade":5000}', '[]', '[]'], limite],
    ['passos', ['1023', '0', '{}'], naoTabuleiro],
    ['passos', ['2', '0', '{"objetivo":"11"}'], `objetivo: "11" nao e um tabuleiro: ${objetivo}`],
    ['passos', ['2', 'xyz', '{}'], movimentos],
    ['movimentoAte', ['1023', 0], naoTabuleiro],
    ['movimentoAte', ['2', 9], 'casa: de 0 a 8'],
  ];
  const pagina = await abrir();
  const respostas = await pagina.evaluate(async (ruins) => {
    const motor = await criarMotor();
    const buscador = new motor.Motor();
    let lotes = 0;
    const chamar = (nome, args) => {
      if (nome === 'resolverBusca') return buscador.resolverBusca(...args);
      if (nome === 'resolverGenetico') return motor.resolverGenetico(...args, 800, () => ++lotes);
      return motor[nome](...args);
    };
    const r = ruins.map(([nome, args]) => JSON.parse(chamar(nome, args)));
    return { r, lotes };
  }, ruins);
  // The same reason, the page's accented where native writes ASCII.
  ruins.forEach(([nome, args, motivo], i) =>
    assert.deepEqual({ ...respostas.r[i], erro: semAcentos(respostas.r[i].erro ?? '') }, { erro: motivo }, `${nome}(${args})`),
  );
  assert.equal(respostas.lotes, 0, 'a refused run makes no generation');

  // On the page: refused parameters measure nothing, toward no default goal.
  await pagina.goto(`${endereco}?tabuleiro=${MENU[1]}&profundidade=5000`);
  await pagina.waitForSelector('body[data-pronto=sim]');
  assert.equal(semAcentos(await texto(pagina, '#estado-parametros')), `Parametros recusados: limite de profundidade: ${limite}.`);
  assert.equal(await tabuleiro(pagina), MENU[1]);
  assert.match(await texto(pagina, '#mensagem'), /sem medidas enquanto os parâmetros forem recusados/);
  assert.equal(await pagina.$$eval('#distancias dd', (d) => d.length), 0);
  assert.equal(await pagina.$eval('#baixar-json', (a) => a.getAttribute('aria-disabled')), 'true');
  await fechar(pagina);
});

test('two engines share nothing: each search as native, whatever the other ran before', async () => {
  const pagina = await abrir();
  const casos = [[MENU[1], 31], [MENU[6], 100], [MENU[1], 100], [MENU[6], 31]];
  const respostas = await pagina.evaluate(async (casos) => {
    const motor = await criarMotor();
    const [um, outro] = [new motor.Motor(), new motor.Motor()];
    return casos.map(([t, limite], i) =>
      JSON.parse(JSON.parse((i % 2 ? outro : um).resolverBusca(t, JSON.stringify({ profundidade: limite }))).resultado),
    );
  }, casos);
  casos.forEach(([t, limite], i) => {
    const { resolvido, movimentos, caminho, fechados } = respostas[i];
    assert.deepEqual({ resolvido, movimentos, caminho, fechados }, profundidadeComFechados(t, limite, OBJETIVO), `${t} at ${limite}`);
  });
  await fechar(pagina);
});

test('one engine searches toward the goal and limit of each call, whatever it searched toward before', async () => {
  // [board, goal, limit], in turn on one Motor: the goal changes alone, the
  // limit alone, then both.
  const casos = [
    ['123456708', '123456780', 100],
    ['123456708', '123450786', 100],
    ['123456708', '123450786', 40],
    ['123456708', '123456780', 40],
    [MENU[1], OBJETIVO, 100],
    [MENU[1], '123456780', 100],
  ];
  const pagina = await abrir();
  const respostas = await pagina.evaluate(async (casos) => {
    const motor = await criarMotor();
    const um = new motor.Motor();
    return casos.map(([t, objetivo, profundidade]) =>
      JSON.parse(JSON.parse(um.resolverBusca(t, JSON.stringify({ objetivo, profundidade }))).resultado),
    );
  }, casos);
  const nativos = casos.map(([t, objetivo, profundidade]) => {
    const r = nativo(['resolver', t, '--metodo', 'busca', '--json', ...opcoesDe({ objetivo, profundidade })]);
    assert.equal(r.status, 0, r.stderr);
    return semTempo(JSON.parse(r.stdout)).metodos[0];
  });
  assert.equal(nativos[1].movimentos, 28);
  casos.forEach((caso, i) => assert.deepEqual(semTempo({ metodos: [respostas[i]] }).metodos[0], nativos[i], caso.join(' ')));
  await fechar(pagina);
});

test('a click moves the blank only from a tile next to it, as the puzzle does', async () => {
  const pagina = await abrir(`?tabuleiro=${OBJETIVO}`);
  const vizinhas = (a, b) => Math.abs(Math.floor(a / 3) - Math.floor(b / 3)) + Math.abs((a % 3) - (b % 3)) === 1;
  for (let branco = 0; branco < 9; ++branco) {
    // The goal with the blank and the tile of cell `branco` exchanged.
    const inicio = OBJETIVO.replace(/./g, (c, i) => (i === branco ? '0' : i === 0 ? OBJETIVO[branco] : c));
    for (let casa = 0; casa < 9; ++casa) {
      await pagina.$eval('#digitado', (e, t) => (e.value = t), inicio);
      await pagina.click('#form-digitado button');
      assert.equal(await tabuleiro(pagina), inicio);
      await pagina.click(`#tabuleiro .casa[data-casa="${casa}"]`);
      const c = inicio.split('');
      [c[branco], c[casa]] = [c[casa], c[branco]];
      const esperado = vizinhas(branco, casa) ? c.join('') : inicio;
      assert.equal(await tabuleiro(pagina), esperado, `blank at ${branco}, click on ${casa}`);
    }
  }
  await fechar(pagina);
});

test('the panel shows every parameter of the engine\'s table, as native oito resolver --help lists them', async () => {
  // Each option of resolver's help after --json: its name and its help.
  const ajuda = nativo(['resolver', '--help']).stdout;
  const opcoes = [...ajuda.matchAll(/^ {2}(--[a-z-]+) \S+ +(.*)$/gm)]
    .map(([, opcao, texto]) => ({ opcao, texto }))
    .filter(({ opcao }) => !['--metodo', '--semente', '--json'].includes(opcao));
  assert.equal(opcoes.length, 14);
  const pagina = await abrir();
  const campos = await pagina.$$eval('#parametros :is(input, select)', (l) =>
    l.map((e) => ({ nome: e.dataset.nome, valor: e.value, titulo: e.title, rotulo: e.closest('label').firstChild.textContent })),
  );
  assert.deepEqual(
    campos.map((c) => c.titulo),
    opcoes.map(({ opcao, texto }) => `${opcao}: ${texto}`),
  );
  // The default in each field is the one the help says; the key is the option's.
  campos.forEach((c, i) => {
    assert.equal(c.valor, opcoes[i].texto.match(/\(padrao (\w+)/)[1], c.nome);
    assert.equal('--' + c.nome.replace(/_/g, '-'), opcoes[i].opcao);
  });
  assert.equal(campos[0].rotulo, 'população');
  assert.equal(campos.at(-1).rotulo, 'tabuleiro objetivo');
  await fechar(pagina);

  // A parameter the table gains shows in the panel, from the address too,
  // with nothing of the page's script changed.
  const novo = { nome: 'novo', opcao: '--novo', rotulo: 'um novo', ajuda: 'Um parametro novo', padrao: 7, minimo: 0, maximo: 9, metodos: ['genetico'] };
  const comNovo = await abrir('?novo=8', 1280, (p) =>
    p.evaluateOnNewDocument((novo) => {
      let criar;
      Object.defineProperty(window, 'criarMotor', {
        configurable: true,
        get: () => criar,
        set: (f) => {
          criar = (...a) =>
            f(...a).then((motor) => {
              const tabela = motor.tabelaDeParametros;
              motor.tabelaDeParametros = () => JSON.stringify([...JSON.parse(tabela()), novo]);
              return motor;
            });
        },
      });
    }, novo),
  );
  assert.equal(await comNovo.$eval('#p-novo', (e) => e.value), '8');
  assert.equal(await comNovo.$eval('#p-novo', (e) => e.closest('label').firstChild.textContent), 'um novo');
  assert.equal(await comNovo.$eval('#p-novo', (e) => e.title), '--novo: Um parametro novo');
  // The engine has no such parameter, and says so.
  assert.equal(semAcentos(await texto(comNovo, '#estado-parametros')), 'Parametros recusados: um novo: parametro desconhecido: "novo".');
  await fechar(comNovo);
});

// Every figure of a page's findings table as a number: 6.573 is 6573, 92,0% is 92.
const numerosDaLinha = (celulas) =>
  celulas.flatMap((c) => [...c.replace(/\.(?=\d{3}\b)/g, '').matchAll(/\d+(?:,\d+)?/g)].map((m) => Number(m[0].replace(',', '.'))));

function lerDados(texto) {
  const [cabecalho, ...linhas] = texto.trim().split('\n');
  const nomes = cabecalho.split(',');
  return linhas.map((l) => Object.fromEntries(l.split(',').map((v, i) => [nomes[i], v])));
}

async function tabelasDosLotes(pagina) {
  return pagina.$$eval('#lotes table', (ts) =>
    ts.map((t) => [...t.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent))),
  );
}

test('the findings are those of the data file the manual\'s tables are printed from', async () => {
  const dados = lerDados(fs.readFileSync(DADOS, 'utf8'));
  const pagina = await abrir();
  const [busca, genetico] = await tabelasDosLotes(pagina);
  // Every figure, row by row, in the data file's order.
  const faixas = dados.filter((l) => l.lote === 'todos');
  assert.deepEqual(
    busca.map(numerosDaLinha),
    faixas.map((l) => [...(l.faixa_otimo ? l.faixa_otimo.split('-') : []), l.execucoes, l.resolvidas, l.sucesso, l.movimentos_mediana, l.excesso_mediana].map(Number)),
  );
  const menu = dados.filter((l) => l.lote !== 'todos');
  assert.deepEqual(
    genetico.map(numerosDaLinha),
    menu.map((l, i) => {
      const todos = l.tabuleiro === 'todos';
      const nome = todos ? (l.lote === 'menu' ? [8] : [l.execucoes, l.otimo_mediana]) : [i + 1, l.tabuleiro, l.otimo_mediana];
      return [...nome, l.resolvidas, l.execucoes, ...(todos ? [l.sucesso] : []), l.movimentos_mediana, l.movimentos_melhor,
        l.excesso_mediana, l.limpos_mediana, l.excesso_limpo_mediana, l.primeira_geracao_mediana].map(Number);
    }),
  );
  // As the manual reads them, in the page's words.
  assert.deepEqual(busca.at(-1), ['todos', '181.440', '167.503 (92,3%)', '99', '76']);
  assert.deepEqual(busca[0], ['0 a 10', '706', '680 (96,3%)', '98', '90']);
  assert.deepEqual(genetico[5], ['6 682517430', '22', '20 de 20', '34 (26)', '12', '22', '0', '15,5']);
  assert.deepEqual(genetico.at(-2), ['os 8 juntos', '', '159 de 160 (99,4%)', '28 (1)', '8', '22', '0', '5']);
  assert.deepEqual(genetico.at(-1), ['300 aleatórios (ótimo mediano 22)', '', '300 de 300 (100%)', '32 (6)', '10', '23', '0', '10']);
  await fechar(pagina);

  // Another data file, other findings: the page holds no copy of them.
  const outro = fs.readFileSync(DADOS, 'utf8').replace('\ntodos,,busca,todos,181440,167503,92.3,', '\ntodos,,busca,todos,181441,167504,92.4,');
  const servida = await abrir('', 1280, async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (r) =>
      r.url().endsWith('/lotes.csv') ? r.respond({ status: 200, contentType: 'text/csv', body: outro }) : r.continue(),
    );
  });
  const [outraBusca] = await tabelasDosLotes(servida);
  assert.deepEqual(outraBusca.at(-1), ['todos', '181.441', '167.504 (92,4%)', '99', '76']);
  assert.match(await texto(servida, '#lotes h3'), /todos os 181\.441 tabuleiros/);
  await fechar(servida);
});

// A fill's colour by the name the legend gives it, from its hue.
function nomeDaCor(hex) {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const [maior, menor] = [Math.max(r, g, b), Math.min(r, g, b)];
  const d = maior - menor || 1;
  const matiz = maior === r ? (60 * (g - b) / d + 360) % 360 : maior === g ? 60 * (b - r) / d + 120 : 60 * (r - g) / d + 240;
  if (matiz >= 15 && matiz < 45) return 'laranja';
  if (matiz >= 190 && matiz < 250) return 'azul';
  return hex;
}

// A figure as the page writes it: 15,5 is 15.5.
const numeroEscrito = (t) => Number(t.replace(/\.(?=\d{3}\b)/g, '').replace(',', '.'));

test("the findings' bars: each series' lengths, colours and labels are the data file's", async () => {
  const todas = lerDados(fs.readFileSync(DADOS, 'utf8'));
  // Each chart's series as its legend names them, and their columns in the data file.
  const graficos = [
    { linhas: todas.filter((l) => l.lote === 'todos'), series: { 'excesso mediano': 'excesso_mediana' } },
    {
      linhas: todas.filter((l) => l.lote !== 'todos'),
      series: { 'movimentos contados': 'excesso_mediana', 'caminho limpo': 'excesso_limpo_mediana' },
    },
  ];
  const pagina = await abrir('', 360);
  const lidos = await pagina.$$eval('#lotes figure.barras', (figuras) =>
    figuras.map((f) => {
      const hex = (rgb) => '#' + rgb.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('');
      return {
        legenda: [...f.querySelectorAll('.legenda span')].map((s) => ({
          nome: s.textContent,
          cor: hex(getComputedStyle(s, '::before').backgroundColor),
        })),
        linhas: [...f.querySelectorAll('.barra')].map((l) => ({
          nome: l.children[0].textContent,
          barras: [...l.querySelectorAll('.trilho span')].map((b) => ({
            largura: b.getBoundingClientRect().width,
            cor: hex(getComputedStyle(b).backgroundColor),
          })),
          rotulo: l.querySelector('.valor').textContent,
        })),
      };
    }),
  );
  await fechar(pagina);
  assert.equal(lidos.length, 2);
  for (const [k, { linhas, series }] of graficos.entries()) {
    const lido = lidos[k];
    assert.deepEqual(lido.legenda.map((l) => l.nome), Object.keys(series));
    // Two series in two colours, each the legend's.
    assert.equal(new Set(lido.legenda.map((l) => nomeDaCor(l.cor))).size, lido.legenda.length);
    const colunaDaCor = Object.fromEntries(lido.legenda.map((l) => [nomeDaCor(l.cor), series[l.nome]]));
    assert.equal(lido.linhas.length, linhas.length);
    const barras = lido.linhas.flatMap((l, i) => l.barras.map((b) => ({ ...b, linha: i, coluna: colunaDaCor[nomeDaCor(b.cor)] })));
    // One length for one move in every series and row, whatever the scale.
    const soma = (f) => barras.reduce((s, b) => s + f(b), 0);
    const escala = soma((b) => b.largura) / soma((b) => Number(linhas[b.linha][b.coluna]));
    assert.ok(escala > 0);
    for (const b of barras) {
      const valor = Number(linhas[b.linha][b.coluna]);
      assert.ok(Math.abs(b.largura - valor * escala) <= 1.5, `row ${b.linha} ${b.coluna}: ${b.largura} px for ${valor}`);
    }
    lido.linhas.forEach((l, i) => {
      assert.deepEqual(l.barras.map((b) => colunaDaCor[nomeDaCor(b.cor)]), Object.values(series), `row ${i}`);
      // The figures beside the bars, in the legend's order.
      assert.deepEqual(l.rotulo.split(' / ').map(numeroEscrito), Object.values(series).map((c) => Number(linhas[i][c])));
      if (linhas[i].tabuleiro && linhas[i].tabuleiro !== 'todos') assert.match(l.nome, new RegExp(linhas[i].tabuleiro));
    });
  }
});

// Every chart the page shows in #grafico, as it was added, and whether the
// run was still going then.
function observarQuadros(pagina) {
  return pagina.evaluateOnNewDocument(() => {
    window.quadros = [];
    new MutationObserver((mudancas) => {
      for (const m of mudancas)
        for (const n of m.addedNodes)
          if (n.nodeName === 'svg' && m.target.id === 'grafico')
            window.quadros.push({ svg: n.outerHTML, vivo: !document.getElementById('parar').disabled });
    }).observe(document, { childList: true, subtree: true });
  });
}

test('the live chart is curva\'s own: on the whole run\'s axis from the first batch, its last frame the final SVG byte for byte', async () => {
  const [tab, semente] = [MENU[2], '42'];
  const arquivo = path.join(perfil, 'curva.svg');
  const r = nativo(['curva', tab, '--semente', semente, '--svg', arquivo]);
  assert.equal(r.status, 0, r.stderr);
  const final = fs.readFileSync(arquivo, 'utf8');

  // The engine's batches: the last one's chart is curva's, and the run's end says the same.
  const pagina = await abrir();
  const corrida = await pagina.evaluate(
    (tabuleiro, semente) =>
      new Promise((pronto) => {
        const lotes = [];
        const w = new Worker('trabalhador.js');
        w.onmessage = (e) => {
          if (e.data.tipo === 'geracoes') return lotes.push(e.data.lote);
          w.terminate();
          pronto({ lotes: lotes.map((l) => ({ geracao: l.ultima.geracao, svg: l.svg })), fim: e.data.fim.svg });
        };
        w.postMessage({ metodo: 'genetico', tabuleiro, semente, parametros: '{}', largura: 800 });
      }),
    tab,
    semente,
  );
  assert.deepEqual(corrida.lotes.map((l) => l.geracao), [...Array.from({ length: 30 }, (_, k) => 50 * k + 49), 1500]);
  assert.equal(corrida.lotes.at(-1).svg, final);
  assert.equal(corrida.fim, final);
  // The generation axis of every batch is the finished run's: its ticks under the plot.
  const marcasX = (svg) => [...svg.matchAll(/<text [^>]*text-anchor="middle">(\d+)<\/text>/g)].map((m) => m[1]);
  assert.deepEqual(marcasX(final), ['0', '250', '500', '750', '1000', '1250', '1500']);
  for (const l of corrida.lotes) assert.deepEqual(marcasX(l.svg), marcasX(final), `batch to ${l.geracao}`);
  await fechar(pagina);

  // On the page: charts while it runs, and nothing new at the end; the one
  // offered for download is curva's.
  const viva = await abrir(`?tabuleiro=${tab}&metodos=genetico&semente=${semente}`, 1280, observarQuadros);
  await esperarPronto(viva);
  const { quadros, mostrado } = await viva.evaluate(() => ({
    quadros: window.quadros,
    mostrado: document.querySelector('#grafico svg').outerHTML,
  }));
  assert.ok(quadros.length >= 2 && quadros.every((q) => q.vivo), `${quadros.length} frames, all while the run went on`);
  assert.equal(quadros.at(-1).svg, mostrado, 'the last frame while running is the chart the run ends with');
  // Drawn as wide as the page shows it, and then curva's own at that width.
  const largura = mostrado.match(/<svg [^>]*width="(\d+)"/)[1];
  const naLargura = path.join(perfil, 'curva-largura.svg');
  const n = nativo(['curva', tab, '--semente', semente, '--svg', naLargura, '--largura', largura]);
  assert.equal(n.status, 0, n.stderr);
  const baixado = await viva.evaluate(async () => (await fetch(document.getElementById('baixar-svg').href)).text());
  assert.equal(baixado, fs.readFileSync(naLargura, 'utf8'));
  // Every frame is the finished chart's kind: its legend, its records as
  // the same marks, its fitness axis near the curves rather than from 0.
  const marcasDoRegistro = (svg) => new Set([...svg.matchAll(/<circle [^>]*>/g)].map((m) => m[0].replace(/c[xy]="[^"]*"/g, '')));
  for (const [k, q] of quadros.entries()) {
    assert.match(q.svg, /<g id="legenda"[^>]*>(?:(?!<\/g>).)*melhor aptidão(?:(?!<\/g>).)*média(?:(?!<\/g>).)*registro/s, `frame ${k}`);
    const ys = [...q.svg.matchAll(/<text [^>]*text-anchor="end"[^>]*>(\d+)<\/text>/g)].map((m) => Number(m[1]));
    assert.ok(ys.length >= 2 && Math.min(...ys) > 0, `frame ${k}: the fitness axis from ${Math.min(...ys)}`);
    for (const marca of marcasDoRegistro(q.svg)) assert.ok(marcasDoRegistro(mostrado).has(marca), `frame ${k}: ${marca}`);
  }
  await fechar(viva);
});

// ---------- the page as a learner meets it ----------

// The letters without their accents: the native lab writes its Portuguese
// in ASCII, the page accented.
const semAcentos = (t) => t.normalize('NFD').replace(/[\u0300-\u036f]/g, '');

// A quantity as a Portuguese reader writes it, by the platform's own
// formatting rather than the page's: 181.440, 93,5.
const emPortugues = (n, casas) =>
  Number(n).toLocaleString('pt-BR', casas === undefined ? {} : { minimumFractionDigits: casas, maximumFractionDigits: casas });

async function linhasDaTabela(pagina) {
  return pagina.$$eval('#tabela-metodos tbody tr', (trs) =>
    Object.fromEntries(trs.map((tr) => [tr.dataset.metodo, Object.fromEntries([...tr.cells].map((c) => [c.dataset.rotulo, c.textContent]))])),
  );
}

test("the page's number format: Portuguese, rounded half up on the digits shown", async () => {
  const casos = [
    // [value, decimals]
    [181440], [6573], [999], [1000], [0], [93.5], ['93.5'], ['44454'],
    [40.25, 1], [12.35, 1], [51556.54, 1], [99.95, 1], [0.05, 1],
    [0.1625, 3], [0.0525, 3], [0.05249, 3], [0.9996, 3], [1.0005, 3], [0.162, 3], [0.0001, 3], [2.5, 0],
  ];
  const pagina = await abrir();
  const escritos = await pagina.evaluate(async (casos) => {
    const { numero } = await import('./formato.js');
    return [...casos.map(([v, c]) => numero(v, c)), numero(18446744073709551615n), numero(2n ** 53n + 1n)];
  }, casos);
  await fechar(pagina);
  assert.deepEqual(escritos, [...casos.map(([v, c]) => emPortugues(v, c)), '18.446.744.073.709.551.615', '9.007.199.254.740.993']);
});

test('a seed above 2^53 is shown, kept and repeated exactly, drawn or typed', async () => {
  for (const consulta of [`?tabuleiro=2&metodos=genetico&semente=18446744073709551615&geracoes=30`, `?tabuleiro=${MENU[3]}&metodos=genetico&geracoes=30`]) {
    const pagina = await abrir('');
    // Typed in the address, or drawn by the run when the address has none.
    await pagina.goto(endereco + consulta);
    await pagina.waitForSelector('body[data-pronto=sim]');
    if (!consulta.includes('semente')) await pagina.click('#resolver');
    await esperarPronto(pagina);
    const semente = await pagina.$eval('#semente', (e) => e.value);
    assert.match(semente, /^\d{1,20}$/);
    const tab = await pagina.evaluate(() => new URLSearchParams(location.search).get('tabuleiro'));
    assert.equal((await linhasDaTabela(pagina)).genetico.trabalho.match(/^semente (\d+);/)?.[1], semente, 'the table shows the seed the run had');
    assert.equal(new URL(await pagina.url()).searchParams.get('semente'), semente);
    const r = nativo(['resolver', tab, '--metodo', 'genetico', '--geracoes', '30', '--semente', semente, '--json']);
    assert.equal(r.status, 0, r.stderr);
    assert.match(r.stdout, new RegExp(`"semente":${semente}[,}]`));
    assert.equal(textoSemTempo(await textoDaPagina(pagina)), textoSemTempo(r.stdout));
    await fechar(pagina);
  }
});

test('one number format on the whole page: 181.440, 93,5%, 0,162 s', async () => {
  const pagina = await abrir(`?tabuleiro=${MENU[1]}&metodos=busca,genetico,otimo&semente=7&geracoes=40`);
  await esperarPronto(pagina);
  const dados = lerDados(fs.readFileSync(DADOS, 'utf8'));
  const todos = dados.find((l) => l.lote === 'todos' && !l.faixa_otimo);
  const [busca] = await tabelasDosLotes(pagina);
  const celula = busca.find((l) => l[0] === 'todos');
  assert.equal(celula[1], emPortugues(todos.execucoes));
  assert.equal(celula[2], `${emPortugues(todos.resolvidas)} (${emPortugues(todos.sucesso, 1)}%)`);
  assert.match(await texto(pagina, '#lotes h3'), new RegExp(`todos os ${emPortugues(todos.execucoes).replace('.', '\\.')} tabuleiros`));
  // Every time in the table as the JSON gives it, to the millisecond, with a decimal comma.
  const json = await jsonDaPagina(pagina);
  const linhas = await linhasDaTabela(pagina);
  for (const m of json.metodos) assert.equal(linhas[m.metodo].tempo, `${emPortugues(m.tempo_cpu, 3)} s`, m.metodo);
  const tudo = await texto(pagina, 'main');
  assert.doesNotMatch(tudo, /\d\.\d+ s\b/, 'no time with a decimal point');
  assert.doesNotMatch(tudo, /\d,\d{3}\b(?! s)/, 'no thousands with a comma');
  await fechar(pagina);
});

test('the address holds what repeats the screen, and opening it runs only what it names', async () => {
  // Opened with a board alone: that board, nothing run, and an address that promises no run.
  // What "Copiar o endereço" says, copied or (where the browser keeps the
  // clipboard from the page) shown with the address.
  const copiado = async (p) => {
    await p.click('#compartilhar');
    await p.waitForFunction(() => document.getElementById('estado-compartilhar').textContent !== '');
    return texto(p, '#estado-compartilhar');
  };
  const pagina = await abrir('?tabuleiro=4');
  assert.equal(await tabuleiro(pagina), MENU[3]);
  assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  assert.equal(new URL(await pagina.url()).search, `?tabuleiro=${MENU[3]}`);
  assert.match(await copiado(pagina), /^Endereço (copiado: )?\(?abri-lo mostra este tabuleiro, sem executar nada/);

  // A run with the seed field empty: the address gains the methods and the seed it drew, commas as typed.
  await pagina.click('#resolver');
  await esperarPronto(pagina);
  const url = new URL(await pagina.url());
  const semente = await pagina.$eval('#semente', (e) => e.value);
  // Every method but iterative deepening is ticked at first.
  assert.equal(url.search, `?tabuleiro=${MENU[3]}&metodos=busca,genetico,otimo,largura,guloso,aestrela&semente=${semente}`);
  assert.match(await copiado(pagina), /^Endereço (copiado: )?\(?abri-lo repete esta execução/);
  const antes = textoSemTempo(await textoDaPagina(pagina));
  await fechar(pagina);

  // Opened elsewhere, the same run, seed and all.
  const outra = await abrir(url.search);
  await esperarPronto(outra);
  assert.equal(textoSemTempo(await textoDaPagina(outra)), antes);
  // A changed parameter stales the run: the address drops it, and reloading runs nothing.
  await outra.click('#p-geracoes', { clickCount: 3 });
  await outra.keyboard.type('20');
  await outra.keyboard.press('Tab');
  assert.equal(new URL(await outra.url()).search, `?tabuleiro=${MENU[3]}&geracoes=20`);
  await outra.reload();
  await outra.waitForSelector('body[data-pronto=sim]');
  assert.equal(await outra.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  assert.equal(await texto(outra, '#estado-metodos'), '');
  await fechar(outra);

  // An untouched page, reloaded, runs nothing either.
  const nova = await abrir();
  await nova.reload();
  await nova.waitForSelector('body[data-pronto=sim]');
  assert.equal(new URL(await nova.url()).searchParams.has('metodos'), false);
  assert.equal(await nova.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  await fechar(nova);
});

test('every refusal says why where it was asked, and leaves no result of before', async () => {
  const nativoDiz = (args) => semAcentos(nativo(args).stderr).match(/^Erro: (.*?)(?: \(veja.*)?\n$/)[1];
  const casos = [
    {
      nome: 'no method ticked',
      fazer: async (p) => {
        for (const c of await p.$$('input[name=metodo]')) if (await c.evaluate((e) => e.checked)) await c.click();
        await p.click('#resolver');
      },
      onde: '#estado-metodos',
      motivo: /^Nada executado: nenhum método marcado/,
    },
    {
      nome: 'a seed that is none',
      fazer: async (p) => {
        await p.click('#semente', { clickCount: 3 });
        await p.keyboard.type('12x');
        await p.click('#resolver');
      },
      onde: '#estado-metodos',
      motivo: `Nada executado: ${nativoDiz(['resolver', MENU[1], '--semente', '12x'])}.`,
    },
    {
      nome: 'an unsolvable board, Resolver',
      fazer: async (p) => {
        await p.$eval('#digitado', (e) => (e.value = '021345678'));
        await p.click('#form-digitado button');
        await p.click('#resolver');
      },
      onde: '#estado-metodos',
      motivo: `Nada executado: impossível resolver: ${JSON.parse(nativo(['resolver', '021345678', '--json']).stdout).motivo}.`,
    },
    {
      nome: 'an unsolvable board, Enter in the panel',
      fazer: async (p) => {
        await p.$eval('#digitado', (e) => (e.value = '021345678'));
        await p.click('#form-digitado button');
        await p.focus('#p-geracoes');
        await p.keyboard.press('Enter');
      },
      onde: '#estado-parametros-execucao',
      motivo: /^Nada executado: impossível resolver: /,
    },
    {
      nome: 'a board typed wrong',
      fazer: async (p) => {
        await p.$eval('#digitado', (e) => (e.value = '1 2 3'));
        await p.click('#form-digitado button');
      },
      onde: '#mensagem',
      motivo: `Tabuleiro inválido: ${semAcentos(nativo(['resolver', '1 2 3']).stderr).match(/TABULEIRO invalido: (.*) \(veja/)[1]}.`,
      tabuleiro: '000000000',
    },
  ];
  const pagina = await abrir();
  for (const caso of casos) {
    // A whole run of before on screen, each time.
    await pagina.goto(`${endereco}?tabuleiro=${MENU[1]}&metodos=busca,genetico,otimo&semente=5&geracoes=30`);
    await pagina.waitForSelector('body[data-pronto=sim]');
    await esperarPronto(pagina);
    await caso.fazer(pagina);
    const dito = await texto(pagina, caso.onde);
    if (typeof caso.motivo === 'string') assert.equal(semAcentos(dito), semAcentos(caso.motivo), caso.nome);
    else assert.match(dito, caso.motivo, caso.nome);
    assert.equal(await pagina.$eval(caso.onde, (e) => e.classList.contains('erro')), true, caso.nome);
    assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0, `${caso.nome}: no result stays`);
    assert.equal(await pagina.$eval('#grafico', (g) => g.childElementCount), 0, `${caso.nome}: no chart stays`);
    assert.equal(await pagina.$eval('#baixar-csv', (a) => a.getAttribute('aria-disabled')), 'true', caso.nome);
    assert.equal(new URL(await pagina.url()).searchParams.has('semente'), false, `${caso.nome}: the address promises no run`);
    if (caso.tabuleiro) {
      assert.equal(await tabuleiro(pagina), caso.tabuleiro, `${caso.nome}: the board of before is gone`);
      assert.equal(await pagina.$$eval('#distancias dd', (d) => d.length), 0);
      assert.equal(await pagina.$$eval('#solucao option', (o) => o.length), 0);
    }
  }
  // Methods in the address that are none: the engine's reason, and nothing runs.
  await pagina.goto(`${endereco}?tabuleiro=2&metodos=xyz`);
  await pagina.waitForSelector('body[data-pronto=sim]');
  const motivo = nativoDiz(['resolver', '2', '--metodo', 'xyz']).replace(/^--metodo invalido: /, '');
  assert.equal(semAcentos(await texto(pagina, '#estado-metodos')), semAcentos(`Nada executado: o endereço pede metodos=xyz: ${motivo}.`));
  assert.equal(await pagina.$$eval('#tabela-metodos tbody tr', (l) => l.length), 0);
  await fechar(pagina);
});

test('a step past the last stays on the goal, one before the first on the start', async () => {
  const pagina = await abrir(`?tabuleiro=${MENU[0]}&metodos=busca,genetico,otimo&semente=3&geracoes=40`);
  await esperarPronto(pagina);
  await pagina.select('#solucao', 'otimo');
  await pagina.click('#avancar');
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), OBJETIVO);
  for (let k = 0; k < 3; ++k) await pagina.click('#avancar');
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), OBJETIVO, 'past the last step');
  assert.match(await texto(pagina, '#passo'), /^passo 1 de 1: .*objetivo alcançado/);
  await pagina.click('#voltar');
  await pagina.click('#voltar');
  assert.equal(await tabuleiro(pagina, '#tabuleiro-passo'), MENU[0], 'before the first step');
  // One move: the singular.
  assert.match(await texto(pagina, '#mensagem'), /resolvível em 1 movimento, no mínimo/);
  await fechar(pagina);
});

// Whether `t` can reach `objetivo`: the tiles' pairs out of order, blank
// left out, have the same parity in both (the board is 3 wide).
function alcanca(t, objetivo) {
  const paridade = (s) => {
    const v = [...s].filter((c) => c !== '0');
    let n = 0;
    for (let i = 0; i < v.length; ++i) for (let j = i + 1; j < v.length; ++j) n += v[i] > v[j];
    return n % 2;
  };
  return paridade(t) === paridade(objetivo);
}

test('"Aleatório resolvível" draws boards solvable toward the chosen goal', async () => {
  for (const objetivo of ['021345678', OBJETIVO]) {
    const pagina = await abrir(`?objetivo=${objetivo}`);
    for (let k = 0; k < 12; ++k) {
      await pagina.click('#aleatorio');
      const t = await tabuleiro(pagina);
      assert.ok(alcanca(t, objetivo), `${t} toward ${objetivo}`);
      assert.match(await texto(pagina, '#mensagem'), /resolvível em/);
    }
    await fechar(pagina);
  }
});

test('the page speaks accented Portuguese throughout, singular and plural agreeing with their numbers', async () => {
  // Words the native lab writes in ASCII, which the page must not.
  const semAcento = /\b(numero|nao|genetica|genetico|geracao|geracoes|solucao|impossivel|invalido|invalida|parametros?|aptidao|media|populacao|possivel|metodos?|minimo|otimo|distancia|logaritmica)\b/i;
  const umPlural = /(?<![\d.,])1 (movimentos|gerações|registros|valores|pares)\b/;
  const ler = async (pagina, quando) => {
    const tudo = await pagina.evaluate(() => document.body.innerText + '\n' + [...document.querySelectorAll('svg text')].map((t) => t.textContent).join('\n'));
    assert.doesNotMatch(tudo, semAcento, quando);
    assert.doesNotMatch(tudo, umPlural, quando);
  };
  const pagina = await abrir(`?tabuleiro=${MENU[0]}&metodos=busca,genetico,otimo&semente=1&geracoes=30`);
  await esperarPronto(pagina);
  await ler(pagina, 'a run on a board one move away');
  for (const ruim of ['1 2 3', '112345678', '10234567x', '021345678']) {
    await pagina.$eval('#digitado', (e) => (e.value = ''));
    await pagina.type('#digitado', ruim);
    await pagina.keyboard.press('Enter');
    await pagina.click('#resolver');
    await ler(pagina, ruim);
  }
  // A refused field is named by its label, beside it, never by the address's key.
  await pagina.goto(`${endereco}?tabuleiro=2&populacao=abc&objetivo=11`);
  await pagina.waitForSelector('body[data-pronto=sim]');
  const dito = await texto(pagina, '#estado-parametros');
  const rotulo = (nome) => pagina.$eval(`#p-${nome}`, (e) => e.parentElement.querySelector('span').textContent);
  assert.ok(dito.includes(`${await rotulo('populacao')}: `), dito);
  assert.ok(dito.includes(`${await rotulo('objetivo')}: `), dito);
  assert.match(await pagina.$eval('#p-populacao', (e) => e.parentElement.querySelector('.erro').textContent), /^"abc" não é um número inteiro$/);
  assert.equal(await pagina.$eval('#p-populacao', (e) => e.getAttribute('aria-invalid')), 'true');
  await ler(pagina, 'refused fields');
  await fechar(pagina);
});
