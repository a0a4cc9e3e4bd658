// The script inside the Manuscript's page frame. The frame runs no inline
// script, so the document loads this file twice: before the pagination
// engine (to hand it its settings) and after it (to hook into its page
// events and talk to the page around the frame through window messages,
// each an object with "bookPages" true and a "type").
(function () {
  "use strict";

  var w = window;
  var started = w.__qmPagesStarted || Date.now();
  w.__qmPagesStarted = started;

  function post(type, data) {
    var msg = { bookPages: true, type: type };
    if (data) for (var k in data) if (Object.prototype.hasOwnProperty.call(data, k)) msg[k] = data[k];
    try {
      w.parent.postMessage(msg, "*");
    } catch (e) {
      /* The page around the frame is gone. */
    }
  }

  // Script pages are drawn already: no engine, only a wait for the fonts.
  var fixed = document.documentElement.getAttribute("data-layout") === "fixed";

  // First load: settings for the engine; it starts once the fonts are in, since it measures text on screen.
  if (!w.Paged && !fixed) {
    w.PagedConfig = {
      auto: false,
      after: function () {},
    };
    return;
  }
  if (w.__qmPagesHooked) return;
  w.__qmPagesHooked = true;

  var state = { view: "single", zoom: "fit-page", page: null, laidOut: false, pages: 0, lastProgress: 0 };

  function pagesBox() {
    return document.querySelector(".pagedjs_pages");
  }

  function pageWidth() {
    var p = document.querySelector(".pagedjs_page");
    return p ? p.getBoundingClientRect().width / currentScale() : 0;
  }

  function pageHeight() {
    var p = document.querySelector(".pagedjs_page");
    return p ? p.getBoundingClientRect().height / currentScale() : 0;
  }

  var scale = 1;
  function currentScale() {
    return scale || 1;
  }

  function setColours(c) {
    if (!c) return;
    var root = document.documentElement.style;
    if (c.bg) root.setProperty("--qm-desk", c.bg);
    if (c.ink) root.setProperty("--qm-desk-ink", c.ink);
    if (c.shadow) root.setProperty("--qm-page-shadow", c.shadow);
  }

  function apply() {
    document.documentElement.setAttribute("data-view", state.view);
    if (!state.laidOut) return;
    var box = pagesBox();
    if (!box) return;
    box.style.transform = "none";
    var pw = pageWidth();
    var ph = pageHeight();
    if (!pw || !ph) return;
    var row = state.view === "spread" ? 2 * pw : pw;
    var fw = w.innerWidth;
    var availW = fw - 48;
    var availH = w.innerHeight - 72;
    var s;
    if (state.zoom === "fit-width") s = availW / row;
    else if (state.zoom === "fit-page") s = Math.min(availW / row, availH / ph);
    else s = Number(state.zoom) / 100;
    if (!isFinite(s) || s <= 0) s = 1;
    s = Math.max(0.1, Math.min(3, s));
    scale = s;
    var height = box.getBoundingClientRect().height;
    box.style.transformOrigin = "0 0";
    box.style.transform = "scale(" + s + ")";
    box.style.marginLeft = Math.max(24, (fw - row * s) / 2) + "px";
    box.style.marginBottom = height * s - height + "px";
    post("zoom", { pct: Math.round(s * 100) });
  }

  function currentPage() {
    var pages = document.querySelectorAll(".pagedjs_page");
    var third = w.innerHeight / 3;
    for (var i = 0; i < pages.length; i++) {
      if (pages[i].getBoundingClientRect().bottom > third) return i + 1;
    }
    return pages.length;
  }

  // Counted text, as the Manuscript's editor counts it: zero-width characters
  // skipped, white space collapsed, letters lower-cased.
  var ZW = /\u200B|\u200C|\u200D|\uFEFF/;
  var BLOCK = /^(P|DIV|H1|H2|H3|H4|H5|H6|LI|BLOCKQUOTE|BR)$/;

  function beatElements(key) {
    var all = document.querySelectorAll("[data-beat]");
    var out = [];
    for (var i = 0; i < all.length; i++) {
      if (all[i].getAttribute("data-beat") === key && !all[i].hasAttribute("data-x")) out.push(all[i]);
    }
    return out;
  }

  function counted(els) {
    var text = [];
    var nodes = [];
    var offsets = [];
    var pending = null;
    function space(node, off) {
      if (text.length === 0 || text[text.length - 1] === " ") return;
      pending = [node, off];
    }
    function flush() {
      if (pending) {
        text.push(" ");
        nodes.push(pending[0]);
        offsets.push(pending[1]);
      }
      pending = null;
    }
    function visit(n) {
      if (n.nodeType === 3) {
        var v = n.nodeValue || "";
        for (var i = 0; i < v.length; i++) {
          var ch = v[i];
          if (ZW.test(ch)) continue;
          if (/\s/.test(ch)) {
            space(n, i);
            continue;
          }
          flush();
          var lo = ch.toLowerCase();
          text.push(lo.length === 1 ? lo : ch);
          nodes.push(n);
          offsets.push(i);
        }
        return;
      }
      if (n.nodeType !== 1) return;
      var block = BLOCK.test(n.tagName);
      if (block) space(n, 0);
      for (var c = n.firstChild; c; c = c.nextSibling) visit(c);
      if (block) space(n, 0);
    }
    for (var i = 0; i < els.length; i++) {
      if (i > 0) {
        var joined = els[i].hasAttribute("data-split-from") || /-\s*$/.test(els[i - 1].textContent || "");
        if (joined) pending = null;
        else space(els[i], 0);
      }
      visit(els[i]);
    }
    return { text: text.join(""), nodes: nodes, offsets: offsets };
  }

  function indexOf(c, node, off) {
    var last = -1;
    for (var i = 0; i < c.nodes.length; i++) {
      if (c.nodes[i] === node) {
        if (c.offsets[i] >= off) return i;
        last = i;
      }
    }
    if (last >= 0) return Math.min(last + 1, c.text.length - 1);
    if (node.nodeType === 1) for (var j = 0; j < c.nodes.length; j++) if (node.contains(c.nodes[j])) return j;
    return -1;
  }

  function bySnippet(text, snippet, offset) {
    var probes = [snippet || "", (snippet || "").slice(0, Math.ceil((snippet || "").length / 2))];
    for (var p = 0; p < probes.length; p++) {
      var probe = probes[p];
      if (probe.trim() === "") continue;
      var best = -1;
      for (var i = text.indexOf(probe); i >= 0; i = text.indexOf(probe, i + 1)) {
        if (best < 0 || Math.abs(i - offset) < Math.abs(best - offset)) best = i;
      }
      if (best >= 0) return best;
    }
    return Math.max(0, Math.min(offset || 0, Math.max(0, text.length - 1)));
  }

  function charTop(c, i, fallback) {
    if (i < 0 || i >= c.nodes.length) return fallback;
    var node = c.nodes[i];
    try {
      var r = document.createRange();
      if (node.nodeType === 3) {
        r.setStart(node, c.offsets[i]);
        r.setEnd(node, Math.min((node.nodeValue || "").length, c.offsets[i] + 1));
        var rects = r.getClientRects();
        if (rects.length > 0) return rects[rects.length > 1 && rects[0].width === 0 ? 1 : 0].top;
      }
      return node.getBoundingClientRect ? node.getBoundingClientRect().top : fallback;
    } catch (e) {
      return fallback;
    }
  }

  function placeIn(el, x, y) {
    var key = el.getAttribute("data-beat");
    var target = el;
    if (el.hasAttribute("data-x")) {
      // A "(MORE)" or "(CONT'D)" line stands for the line of the same beat beside it.
      var near = el.nextElementSibling;
      while (near && (near.getAttribute("data-beat") !== key || near.hasAttribute("data-x"))) near = near.nextElementSibling;
      if (!near) {
        near = el.previousElementSibling;
        while (near && (near.getAttribute("data-beat") !== key || near.hasAttribute("data-x"))) near = near.previousElementSibling;
      }
      if (!near) return null;
      target = near;
    }
    var c = counted(beatElements(key));
    var idx = -1;
    var caret = document.caretRangeFromPoint ? document.caretRangeFromPoint(x, y) : null;
    if (caret && target.contains(caret.startContainer)) idx = indexOf(c, caret.startContainer, caret.startOffset);
    if (idx < 0) idx = indexOf(c, target, 0);
    if (idx < 0) idx = 0;
    return { key: key, offset: idx, snippet: c.text.slice(idx, idx + 24), y: charTop(c, idx, y) };
  }

  function whereNow() {
    var all = document.querySelectorAll("[data-beat]");
    for (var i = 0; i < all.length; i++) {
      var el = all[i];
      if (el.hasAttribute("data-x")) continue;
      var r = el.getBoundingClientRect();
      if (r.bottom > 12) return placeIn(el, r.left + 2, Math.max(r.top, 12) + 2);
    }
    return null;
  }

  function goTo(place) {
    if (!place || typeof place.key !== "string") return;
    var els = beatElements(place.key);
    if (els.length === 0) return;
    var c = counted(els);
    var idx = bySnippet(c.text, place.snippet, place.offset || 0);
    var top = charTop(c, idx, els[0].getBoundingClientRect().top);
    w.scrollBy(0, top - (typeof place.y === "number" ? place.y : 24));
    post("page", { n: currentPage() });
  }

  w.addEventListener("message", function (e) {
    if (e.source !== w.parent) return;
    var d = e.data;
    if (!d || d.bookPages !== true) return;
    if (d.type === "layout") {
      state.view = d.view === "spread" ? "spread" : "single";
      state.zoom = d.zoom;
      state.page = d.page || null;
      setColours(state.page);
      apply();
    } else if (d.type === "where") {
      post("where", { id: d.id, place: state.laidOut ? whereNow() : null });
    } else if (d.type === "goto") {
      goTo(d.place);
    }
  });

  var framePending = false;
  w.addEventListener("scroll", function () {
    if (framePending) return;
    framePending = true;
    w.requestAnimationFrame(function () {
      framePending = false;
      post("page", { n: currentPage() });
    });
  });
  w.addEventListener("resize", apply);

  document.addEventListener("click", function (e) {
    var el = e.target && e.target.closest ? e.target.closest("[data-beat]") : null;
    if (!el) return;
    post("beat", { key: el.getAttribute("data-beat"), place: placeIn(el, e.clientX, e.clientY) });
  });

  // The engine's handlers are classes; a page laid out reports progress, the first at once, then at most every 250 ms.
  if (!fixed) {
    class Progress extends w.Paged.Handler {
      afterPageLayout() {
        state.pages++;
        var now = Date.now();
        if (state.pages === 1 || now - state.lastProgress >= 250) {
          state.lastProgress = now;
          post("progress", { pages: state.pages });
        }
      }
    }
    w.Paged.registerHandlers(Progress);
  }

  function finished(flow) {
    state.laidOut = true;
    var total = flow && typeof flow.total === "number" ? flow.total : document.querySelectorAll(".pagedjs_page").length;
    post("done", { pages: total, ms: Date.now() - started });
    apply();
    post("page", { n: currentPage() });
  }

  function start() {
    var fonts = document.fonts && document.fonts.ready ? document.fonts.ready : Promise.resolve();
    if (fixed) {
      fonts.then(
        function () {
          finished(null);
        },
        function () {
          finished(null);
        },
      );
      return;
    }
    fonts
      .then(function () {
        return new w.Paged.Previewer().preview();
      })
      .then(finished, function () {
        finished(null);
      });
  }

  post("ready");
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();
