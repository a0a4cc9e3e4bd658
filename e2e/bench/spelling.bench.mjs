// The spelling worker in the real window: its code is bundled here from the
// interface's source and started in the page, then each dictionary is loaded
// (the time from the worker's start to its first verdicts) and the memory the
// engine's web process gained is read. The checker is meant to load in under
// 3 s and 150 MB a dictionary. Figures are printed, never judged.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { launchApp } from "../lib/app.mjs";
import { sleep } from "../lib/wait.mjs";
import { heading, line } from "./lib/figures.mjs";
import { processesWithHome, pssMb } from "./lib/processes.mjs";

const ui = fileURLToPath(new URL("../../ui/", import.meta.url));
const { build } = await import(createRequire(`${ui}package.json`).resolve("rolldown"));
const out = await build({
  input: `${ui}src/writer/spelling/worker/spellWorker.ts`,
  write: false,
  output: { format: "iife" },
  logLevel: "silent",
});
// A worker made from a blob has no address of its own for "/dictionaries/…", so its fetches get the page's.
const WORKER = `self.fetch = ((f) => (u, o) => f(new URL(u, "app://localhost/"), o))(self.fetch);\n${out.output[0].code}`;

const START = `
  const done = arguments[arguments.length - 1];
  const url = URL.createObjectURL(new Blob([arguments[0]], { type: "text/javascript" }));
  window.__qmSpell = new Worker(url);
  window.__qmSpellAsk = (msg) => new Promise((resolve) => {
    const t0 = performance.now();
    window.__qmSpell.onmessage = (e) => resolve({ ms: performance.now() - t0, answer: e.data });
    window.__qmSpell.postMessage(msg);
  });
  done(true);`;
const ASK = `const done = arguments[arguments.length - 1]; window.__qmSpellAsk(arguments[0]).then(done);`;

const WORDS = "The harbour lights flickered while teh ferrymen argued about the colour of the sky".split(" ");

function webProcessMb(home) {
  return processesWithHome(home)
    .filter((p) => p.cmd === "WebKitWebProcess")
    .reduce((sum, p) => sum + pssMb(p.pid), 0);
}

const app = await launchApp();
try {
  heading("Spelling dictionaries in the window's worker");
  await app.driver.manage().setTimeouts({ script: 60000 });
  await sleep(1500);
  const base = webProcessMb(app.dirs.home);
  await app.driver.executeAsyncScript(START, WORKER);
  let id = 1;
  const ask = (msg) => app.driver.executeAsyncScript(ASK, { id: id++, ...msg });
  for (const name of ["en_GB", "en_US"]) {
    const before = webProcessMb(app.dirs.home);
    const first = await ask({ op: "check", name, words: WORDS });
    if (!first.answer.ok) throw new Error(`${name}: ${first.answer.error}`);
    await sleep(2000);
    line(`${name}: load and first verdicts`, first.ms, "ms");
    line(`${name}: web process memory gained (PSS)`, webProcessMb(app.dirs.home) - before, "MB");
    line(`${name}: ${WORDS.length} words checked once loaded`, (await ask({ op: "check", name, words: WORDS })).ms, "ms");
  }
  line("both dictionaries loaded: web process memory gained (PSS)", webProcessMb(app.dirs.home) - base, "MB");
  for (const name of ["en_GB", "en_US"]) {
    for (const word of ["teh", "Zorblaxian"]) {
      const s = await ask({ op: "suggest", name, word });
      line(`${name}: suggestions for "${word}" (${s.answer.value.length})`, s.ms, "ms");
    }
  }
  await sleep(2000);
  line("after the suggestions: web process memory gained (PSS)", webProcessMb(app.dirs.home) - base, "MB");
} finally {
  await app.quit();
}
