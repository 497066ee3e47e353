// How the page writes a number, in Portuguese: 181.440, 93,5%, 0,162 s.
// Every figure on the page goes through here, from the engine's text, the
// data file's or a measured time; a whole number beyond 2^53 comes as text
// or a BigInt (estado.resposta), never as a rounded JavaScript number.

// `x` to `casas` decimals, rounded half up on the digits the engine's JSON
// writes for it (0.0525 is 0,053), not on the binary number behind them.
function arredondado(x, casas) {
  const partes = /^(-?)(\d+)(?:\.(\d+))?$/.exec(String(x));
  if (!partes) return x.toFixed(casas);
  const [, sinal, inteiro, fracao = ''] = partes;
  const digitos = inteiro + fracao.padEnd(casas + 1, '0').slice(0, casas + 1);
  const n = (BigInt(digitos.slice(0, -1)) + (digitos.at(-1) >= '5' ? 1n : 0n)).toString().padStart(casas + 1, '0');
  return sinal + (casas ? `${n.slice(0, -casas)}.${n.slice(-casas)}` : n);
}

// `valor` with `casas` decimals when given (a JavaScript number), else as
// its text reads: the thousands grouped by a point, the decimals after a comma.
export function numero(valor, casas) {
  const texto = typeof valor === 'number' && casas !== undefined ? arredondado(valor, casas) : String(valor);
  const partes = /^(-?)(\d+)(?:\.(\d+))?$/.exec(texto);
  if (!partes) return texto;
  const [, sinal, inteiro, fracao] = partes;
  return sinal + inteiro.replace(/\B(?=(\d{3})+$)/g, '.') + (fracao ? ',' + fracao : '');
}

export const porCento = (valor, casas) => numero(valor, casas) + '%';

export const segundos = (s) => numero(s, s < 10 ? 3 : 1) + ' s';

// "1 movimento", "26 movimentos": the count, written as a number, and the
// noun that agrees with it.
export const contar = (n, um, varios) => `${numero(n)} ${String(n) === '1' ? um : varios}`;
