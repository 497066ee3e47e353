// The page's one state object, which every module is handed: the engine
// (its functions, and a Motor holding the searcher's memory), what the
// engine says of itself (its moves, boards and parameters), and what the
// page shows now. Modules speak to each other through its events, so that
// none needs another's insides.

export const $ = (id) => document.getElementById(id);

// The engine's names of its methods, as the page writes them.
const NOMES_DOS_METODOS = {
  busca: 'busca em profundidade',
  genetico: 'genético',
  otimo: 'ótimo',
  largura: 'busca em largura',
  aprofundamento: 'aprofundamento iterativo',
  guloso: 'busca gulosa',
  aestrela: 'A*',
};
export const nomeDoMetodo = (m) => NOMES_DOS_METODOS[m] ?? m;

// An answer of the engine, read; its refusals are {"erro": why}. A whole
// number that a JavaScript number would round (a seed above 2^53) is read
// from its own digits, as a BigInt.
export const resposta = (texto) =>
  JSON.parse(texto, (chave, valor, { source } = {}) =>
    typeof valor === 'number' && !Number.isSafeInteger(valor) && /^-?\d+$/.test(source ?? '')
      ? BigInt(source)
      : valor,
  );

export function criarEstado(motor) {
  return {
    motor,
    buscador: new motor.Motor(),
    movimentos: resposta(motor.movimentos()),
    conhecidos: resposta(motor.tabuleirosConhecidos()),
    tabela: resposta(motor.tabelaDeParametros()),
    metodos: resposta(motor.metodos()),
    tabuleiro: '',
    analise: null, // null while the board cannot be measured
    recusaDoTabuleiro: '', // why the text typed is no board, when it is not
    // The panel: the values that differ from the defaults, as the engine
    // reads them, and why the engine refuses them (null: it takes them).
    parametros: { alterados: {}, texto: '{}', recusa: null },
    // Each method's result; its text as the engine wrote it (JavaScript's
    // numbers would round a seed above 2^53, and the JSON offered for
    // download must keep it whole); its work column.
    resultados: {},
    textos: {},
    trabalhos: {},
    // The run on screen: its methods and seed, which the address repeats.
    execucao: null,
    // The genetic run on the chart: its worker while it runs, the last batch
    // of generations told, the chart shown, and curva's table at the end.
    corrida: { trabalhador: null, ultima: null, geracoes: 0, svg: '', csv: '' },
    toque: { caminhos: {}, passos: [], atual: 0, relogio: null },
    ouvintes: {},
  };
}

// `f(estado)` on every `evento`: 'tabuleiro' (a board taken, the same one
// again included), 'parametros' (the panel read again), 'resolver' (a run
// asked for), 'resultados' (the methods' results changed).
export function ouvir(estado, evento, f) {
  (estado.ouvintes[evento] ??= []).push(f);
}

export function avisar(estado, evento) {
  for (const f of estado.ouvintes[evento] ?? []) f(estado);
}
