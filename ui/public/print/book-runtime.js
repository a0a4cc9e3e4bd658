// The print runtime of a book document in the window "book-pdf": it lets the
// document lay itself out and reports the page count to the shell, which then
// prints the window to the PDF. The window runs no inline script, so a book
// document names its layout in a JSON block and loads this file (and, when
// it paginates, the pagination engine after it):
//
//   <script type="application/json" id="qm-print-layout">{"layout":"paged"}</script>
//   <script src="/print/book-runtime.js"></script>
//   <script src="/vendor/pagedjs/paged.polyfill.min.js"></script>
//
// "paged": the engine lays the book out once the fonts are in (the count
// drifts if it starts earlier) and the count is its total.
// "fixed" with "pages": the pages are already drawn; the count is reported
// once the document and its fonts have loaded.
(function () {
  "use strict";

  var MAX_PAGES = 4294967295;

  function wholePages(n) {
    if (typeof n !== "number" || !isFinite(n)) return 0;
    return Math.min(MAX_PAGES, Math.max(0, Math.round(n)));
  }

  function readLayout() {
    var block = document.getElementById("qm-print-layout");
    if (!block) return null;
    var data;
    try {
      data = JSON.parse(block.textContent || "");
    } catch (e) {
      return null;
    }
    if (!data || typeof data !== "object") return null;
    if (data.layout === "paged") return { layout: "paged", pages: 0 };
    if (data.layout === "fixed") return { layout: "fixed", pages: wholePages(data.pages) };
    return null;
  }

  function fontsIn() {
    var fonts = document.fonts;
    if (!fonts || !fonts.ready) return Promise.resolve();
    return fonts.ready.then(
      function () {},
      function () {},
    );
  }

  function loaded() {
    return new Promise(function (resolve) {
      if (document.readyState === "complete") resolve();
      else
        window.addEventListener(
          "load",
          function () {
            resolve();
          },
          { once: true },
        );
    });
  }

  var reported = false;
  function report(pages) {
    if (reported) return;
    reported = true;
    var handlers = window.webkit && window.webkit.messageHandlers;
    var ipc = handlers && handlers.ipc;
    if (!ipc) return;
    ipc.postMessage({ cmd: "book_pdf_print", args: { pages: wholePages(pages) } }).catch(function (err) {
      console.error("Book PDF print error:", err);
    });
  }

  var layout = readLayout();
  if (!layout) {
    console.error("Book PDF print error: the document names no layout");
    return;
  }
  if (layout.layout === "paged") {
    window.PagedConfig = {
      auto: true,
      before: fontsIn,
      after: function (flow) {
        report(flow && flow.total);
      },
    };
    return;
  }
  loaded()
    .then(fontsIn)
    .then(function () {
      report(layout.pages);
    });
})();
