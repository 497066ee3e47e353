// Sharing and keeping a run: the address repeats it (board, methods, seed
// and the parameters that differ from the defaults), and the downloads give
// what `oito resolver --json` and `oito curva --csv` / `--svg` write.
import { $, ouvir, resposta } from './estado.js';
import * as metodos from './metodos.js';
import * as parametros from './parametros.js';
import * as tabuleiro from './tabuleiro.js';

// The address repeats what is on screen, and no more: the board, the
// parameters that differ from the defaults, and, once a run is shown, its
// methods and the seed it ran with; a page opened from it runs only that.
// Commas are left as they are, for the address to read as typed.
function atualizarEndereco(estado) {
  const p = new URLSearchParams();
  if (estado.tabuleiro) p.set('tabuleiro', estado.tabuleiro);
  for (const [nome, valor] of Object.entries(estado.parametros.alterados)) p.set(nome, valor);
  const feito = estado.execucao;
  if (feito) p.set('metodos', feito.metodos.join(','));
  if (feito?.semente) p.set('semente', feito.semente);
  const consulta = p.toString().replaceAll('%2C', ',');
  history.replaceState(null, '', consulta ? '?' + consulta : location.pathname);
}

// The text `oito resolver --json` writes, written by the engine's own
// schema: each method's object holds the parameters it ran with that differ
// from the defaults, as resolver's does. Kept as text, never a JavaScript
// object, so that a seed above 2^53 stays whole. None while the engine
// cannot write it (the panel refused).
function jsonDoResolver(estado) {
  const feitos = estado.metodos.filter((m) => estado.textos[m] && !estado.resultados[m].interrompido);
  const texto = estado.motor.documentoDoResolver(
    estado.tabuleiro,
    estado.parametros.texto,
    '[' + feitos.map((m) => estado.textos[m]).join(',') + ']',
    JSON.stringify(feitos.map((m) => estado.resultados[m].tempo_cpu)),
  );
  return resposta(texto).erro ? null : texto + '\n';
}

function ligar(a, texto, tipo, nome) {
  if (a.href.startsWith('blob:')) URL.revokeObjectURL(a.href);
  a.download = nome;
  if (texto === null) {
    a.removeAttribute('href');
    a.setAttribute('aria-disabled', 'true');
  } else {
    a.href = URL.createObjectURL(new Blob([texto], { type: tipo }));
    a.removeAttribute('aria-disabled');
  }
}

function atualizarDownloads(estado) {
  const t = estado.tabuleiro;
  ligar($('baixar-json'), estado.analise ? jsonDoResolver(estado) : null, 'application/json', `resolver-${t}.json`);
  ligar($('baixar-csv'), estado.corrida.csv || null, 'text/csv', `curva-${t}.csv`);
  ligar($('baixar-svg'), estado.corrida.csv ? estado.corrida.svg : null, 'image/svg+xml', `curva-${t}.svg`);
}

async function copiarEndereco(estado) {
  $('estado-compartilhar').textContent = '';
  atualizarEndereco(estado);
  const promessa = estado.execucao ? 'abri-lo repete esta execução' : 'abri-lo mostra este tabuleiro, sem executar nada';
  try {
    await navigator.clipboard.writeText(location.href);
    $('estado-compartilhar').textContent = `Endereço copiado: ${promessa}.`;
  } catch (e) {
    $('estado-compartilhar').textContent = `Endereço (${promessa}): ${location.href}`;
  }
}

// The run the address asks for: its parameters, methods and seed, then its
// board, run when it names methods; methods it names that are none are
// refused by the engine's reason, and nothing runs. A malformed board keeps
// its message, over board 2 in its place.
export function repetirDoEndereco(estado) {
  const p = new URLSearchParams(location.search);
  parametros.definir(estado, p);
  const pedidos = p.has('metodos') ? resposta(estado.motor.lerMetodos(p.get('metodos'))) : null;
  if (pedidos?.metodos) metodos.escolher(pedidos.metodos);
  if (p.has('semente')) $('semente').value = p.get('semente');
  const pedido = p.get('tabuleiro');
  if (pedido !== null && tabuleiro.usar(estado, pedido)) {
    if (pedidos?.erro) {
      $('estado-metodos').textContent = `Nada executado: o endereço pede metodos=${p.get('metodos')}: ${pedidos.erro}.`;
      $('estado-metodos').className = 'erro';
    } else if (pedidos) metodos.resolver(estado);
    return;
  }
  const erro = pedido === null ? '' : $('mensagem').textContent;
  tabuleiro.usar(estado, estado.conhecidos.menu[1]);
  if (erro) {
    $('mensagem').textContent = `${erro} Em seu lugar, o tabuleiro 2.`;
    $('mensagem').className = 'erro';
  }
}

export function montar(estado) {
  $('compartilhar').addEventListener('click', () => copiarEndereco(estado));
  for (const evento of ['tabuleiro', 'parametros', 'resultados']) ouvir(estado, evento, atualizarEndereco);
  ouvir(estado, 'resultados', atualizarDownloads);
  // What was copied promised the run before.
  ouvir(estado, 'resultados', () => ($('estado-compartilhar').textContent = ''));
}
