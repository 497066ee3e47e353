// The page's speed against native oito, in headless Chromium:
//   - one genetic run in a worker, warm (the module compiled and one run
//     made first), its wall time and the browser's CPU time meanwhile,
//     against native `oito resolver --metodo genetico` CPU time;
//   - the depth-first search of the eight menu boards on the page's thread
//     against native;
//   - the time from the start of loading to the first board and its optimum
//     on screen; the site's size gzipped.
// Needs build/web/site, a native oito and tests/web's node_modules (npm ci):
//   node bench/pagina.js [BOARD] [SEED] [RUNS]
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const os = require('node:os');
const http = require('node:http');
const zlib = require('node:zlib');
const { spawnSync } = require('node:child_process');
const RAIZ = path.resolve(__dirname, '..');
const puppeteer = require(path.join(RAIZ, 'tests/web/node_modules/puppeteer-core'));

const SITE = path.join(RAIZ, 'build/web/site');
const OITO =
  process.env.OITO ||
  ['build/release/oito/oito', 'build/default/oito/oito'].map((p) => path.join(RAIZ, p)).find((p) => fs.existsSync(p));
const [tabuleiro = '724506831', semente = '7', vezes = '5'] = process.argv.slice(2);
const MENU = ['102345678', '724506831', '806547231', '312405678', '312450678', '682517430', '183264750', '612734580'];
const TIPOS = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.csv': 'text/csv' };

// Milliseconds of CPU (user and system) of process `raiz` and all its
// descendants so far, at the kernel's tick (10 ms).
function cpuDoNavegador(raiz) {
  const processos = [];
  for (const nome of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(nome)) continue;
    try {
      const campos = fs.readFileSync(`/proc/${nome}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      processos.push({ pid: Number(nome), pai: Number(campos[1]), ticks: Number(campos[11]) + Number(campos[12]) });
    } catch (e) {
      // A process that ended meanwhile.
    }
  }
  const dele = new Set([raiz]);
  for (let mudou = true; mudou; ) {
    mudou = false;
    for (const p of processos)
      if (!dele.has(p.pid) && dele.has(p.pai)) dele.add(p.pid), (mudou = true);
  }
  return processos.filter((p) => dele.has(p.pid)).reduce((s, p) => s + p.ticks, 0) * 10;
}

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const nativo = (args) => JSON.parse(spawnSync(OITO, args, { encoding: 'utf8' }).stdout);

(async () => {
  const servidor = http.createServer((pedido, resposta) => {
    const nome = new URL(pedido.url, 'http://x').pathname;
    const arquivo = path.join(SITE, nome === '/' ? 'index.html' : nome);
    if (!fs.existsSync(arquivo)) return resposta.writeHead(404).end();
    resposta.writeHead(200, { 'Content-Type': TIPOS[path.extname(arquivo)] });
    resposta.end(fs.readFileSync(arquivo));
  });
  await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'oito-chromium-'));
  const navegador = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    userDataDir: perfil,
    headless: true,
    args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const pagina = await navegador.newPage();
  const primeiros = [];
  for (let i = 0; i < Number(vezes); ++i) {
    await pagina.goto(`http://127.0.0.1:${servidor.address().port}/`);
    await pagina.waitForSelector('body[data-pronto=sim]');
    primeiros.push(await pagina.evaluate(() => window.primeiroResultado));
  }
  // The genetic runs: each run's wall time in the worker, and the CPU time
  // the whole browser (every process it started) spent meanwhile, read from
  // /proc, so that waits for a core on a busy machine are not counted. Each
  // is followed by a native run, so that the two meet the same load on a
  // machine shared with other work.
  await pagina.evaluate(() => {
    window.bancada = new Worker('trabalhador.js');
    window.umaCorrida = (tabuleiro, semente) =>
      new Promise((pronto) => {
        window.bancada.onmessage = (e) => e.data.tipo === 'fim' && pronto(e.data.ms);
        window.bancada.postMessage({ metodo: 'genetico', tabuleiro, semente, parametros: '{}', largura: 800 });
      });
  });
  await pagina.evaluate((t, s) => window.umaCorrida(t, s), tabuleiro, semente);
  const genetico = [];
  const geneticoCpu = [];
  const geneticoNativo = [];
  for (let i = 0; i < Number(vezes); ++i) {
    const antes = cpuDoNavegador(navegador.process().pid);
    genetico.push(await pagina.evaluate((t, s) => window.umaCorrida(t, s), tabuleiro, semente));
    geneticoCpu.push(cpuDoNavegador(navegador.process().pid) - antes);
    geneticoNativo.push(1000 * nativo(['resolver', tabuleiro, '--metodo', 'genetico', '--semente', semente, '--json']).metodos[0].tempo_cpu);
  }
  const busca = await pagina.evaluate(
    async (menu, vezes) => {
      // An engine of its own, its searcher warmed by the first round as the page's is.
      const buscador = new (await criarMotor()).Motor();
      const ms = [];
      for (let i = 0; i < vezes; ++i) {
        const antes = performance.now();
        for (const t of menu) buscador.resolverBusca(t, '{}');
        ms.push(performance.now() - antes);
      }
      return ms;
    },
    MENU,
    Number(vezes),
  );
  await navegador.close();
  servidor.close();
  fs.rmSync(perfil, { recursive: true, force: true });

  const buscaNativa = [];
  for (let i = 0; i < Number(vezes); ++i) {
    buscaNativa.push(MENU.reduce((s, t) => s + 1000 * nativo(['resolver', t, '--metodo', 'busca', '--json']).metodos[0].tempo_cpu, 0));
  }
  const gz = fs.readdirSync(SITE).reduce((s, f) => s + zlib.gzipSync(fs.readFileSync(path.join(SITE, f)), { level: 9 }).length, 0);
  const linha = (nome, pagina, nat) =>
    console.log(`${nome}: pagina ${mediana(pagina).toFixed(1)} ms, nativo ${mediana(nat).toFixed(1)} ms, razao ${(mediana(pagina) / mediana(nat)).toFixed(2)}`);
  linha(`genetico, tabuleiro ${tabuleiro}, semente ${semente} (relogio)`, genetico, geneticoNativo);
  linha(`genetico, tabuleiro ${tabuleiro}, semente ${semente} (CPU do navegador)`, geneticoCpu, geneticoNativo);
  linha('busca nos 8 tabuleiros do menu', busca, buscaNativa);
  console.log(`primeiro resultado: ${mediana(primeiros).toFixed(0)} ms depois do inicio do carregamento (mediana de ${vezes})`);
  console.log(`site: ${gz} bytes com gzip -9, arquivo por arquivo`);
})();
