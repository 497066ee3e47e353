// A table whose columns do not fit its box shows each row as a card of its
// cells, each named by its column (data-rotulo, estilo.css): measured, not
// guessed from the window's width, so that it holds for any table, any
// text in it and any width, and again whenever the box's width changes.
const larguras = new WeakMap();

const observador = new ResizeObserver((entradas) => {
  for (const { target } of entradas) {
    // Stacking changes the box's height only: that calls for nothing.
    if (larguras.get(target) === target.clientWidth) continue;
    larguras.set(target, target.clientWidth);
    for (const t of target.querySelectorAll(':scope > table')) medir(t);
  }
});

function medir(tabela) {
  tabela.classList.remove('empilhada');
  if (tabela.offsetWidth > tabela.parentElement.clientWidth + 1) tabela.classList.add('empilhada');
}

export function ajustar(tabela) {
  medir(tabela);
  observador.observe(tabela.parentElement);
}
