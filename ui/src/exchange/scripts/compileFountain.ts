// A script as Fountain text: a title page of keys, then one block per
// paragraph, written so that a Fountain reader gives back the same kinds of
// paragraph (headings, cues, parentheticals, dialogue, transitions, action).

import { SLUG_START, type ScriptEl } from "../../writer/model";
import { CONTD_SUFFIX, noticeLine, type CompileInput } from "../compile/compileInput";
import type { Run } from "../compile/noteToParas";
import { capsOf, compiledScriptParas } from "./scriptParas";

/** A run in Fountain emphasis: bold innermost, then italics, underline outermost. */
function fountainRun(run: Run): string {
  let text = run.text;
  if (run.b) text = `**${text}**`;
  if (run.i) text = `*${text}*`;
  if (run.u) text = `_${text}_`;
  return text;
}

/** A paragraph's runs as one Fountain line. */
export function fountainLine(runs: readonly Run[], caps: boolean): string {
  const text = runs.map(fountainRun).join("").trim();
  return caps ? text.toUpperCase() : text;
}

// A cue a reader takes as a character without help: some capital letter and no small one.
function isCapsCue(text: string): boolean {
  return /\p{Lu}/u.test(text) && !/\p{Ll}/u.test(text);
}

function cueLine(text: string): string {
  return isCapsCue(text) ? text : `@${text}`;
}

const SPEECH: ReadonlySet<ScriptEl | null> = new Set<ScriptEl | null>(["s-char", "s-paren", "s-dial"]);
const SPOKEN: ReadonlySet<ScriptEl | null> = new Set<ScriptEl | null>(["s-paren", "s-dial"]);

function titlePage(input: CompileInput): string[] {
  const out = [`Title: ${input.title}`];
  const author = input.meta.author.trim();
  if (author) out.push("Credit: written by", `Author: ${author}`);
  const contact = input.meta.contact
    .split(/\r?\n/)
    .map((l) => l.trim())
    .filter(Boolean);
  if (contact.length) out.push("Contact:", ...contact.map((l) => `\t${l}`));
  if (input.watermark) out.push("Notes:", `\t${noticeLine(input.watermark)}`);
  out.push("");
  return out;
}

/** The compile input as a Fountain script, ending with one line break. */
export function compileFountain(input: CompileInput): string {
  const style = input.writingStyle ?? "script";
  const paras = compiledScriptParas(input, true)
    .map((p) => ({ el: p.el, text: fountainLine(p.runs, capsOf(style, p.el)) }))
    .filter((p) => p.text !== "");
  const out = titlePage(input);
  let lastCue: string | null = null;
  paras.forEach((p, k) => {
    const prev = paras[k - 1]?.el ?? null;
    // A speech closes with an empty line unless more of it follows, so that
    // what comes next is not read as part of it.
    const endSpeech = () => {
      if (!SPOKEN.has(paras[k + 1]?.el ?? null)) out.push("");
    };
    switch (p.el) {
      case "s-slug":
        out.push(SLUG_START.test(p.text) ? p.text : `.${p.text}`, "");
        lastCue = null;
        break;
      case "s-char":
        out.push(cueLine(p.text));
        lastCue = p.text;
        endSpeech();
        break;
      case "s-paren":
        out.push(p.text.startsWith("(") ? p.text : `(${p.text})`);
        endSpeech();
        break;
      case "s-dial":
        if (!SPEECH.has(prev) && lastCue !== null) out.push(cueLine(stripContd(lastCue) + CONTD_SUFFIX));
        out.push(p.text);
        endSpeech();
        break;
      case "s-trans":
        out.push(/ TO:$/i.test(p.text) ? p.text : `> ${p.text}`, "");
        break;
      default:
        out.push(p.text, "");
    }
  });
  return (
    out
      .join("\n")
      .replace(/\n{3,}/g, "\n\n")
      .replace(/\n*$/, "") + "\n"
  );
}

function stripContd(cue: string): string {
  return cue.endsWith(CONTD_SUFFIX) ? cue.slice(0, -CONTD_SUFFIX.length) : cue;
}
