// A Fountain script: its title page, then its lines through the scene
// builder by Fountain's rules for headings, cues, speeches, transitions,
// sections, synopses and centred text.

import { SLUG_START, type ScriptEl } from "../../../writer/model";
import { fountainRuns, withoutEmphasis } from "./fountainEmphasis";
import { SceneBuilder } from "./sceneBuilder";
import { CONTROL_CHARS, MAX_SCRIPT_CHARS, SCRIPT_TOO_LARGE, ScriptImportError, plainRun, type ParsedScript } from "./scriptModel";

const TITLE_KEYS = new Set([
  "title",
  "credit",
  "author",
  "authors",
  "source",
  "draft date",
  "date",
  "contact",
  "copyright",
  "notes",
  "revision",
]);

function cleanText(text: string): { text: string; notes: number } {
  let notes = 0;
  const clean = text
    .replace(/\r\n?/g, "\n")
    .replace(/^\uFEFF/, "")
    .replace(CONTROL_CHARS, "")
    .replace(/\/\*[\s\S]*?\*\//g, () => {
      notes++;
      return "";
    })
    .replace(/\[\[[\s\S]*?\]\]/g, () => {
      notes++;
      return "";
    });
  return { text: clean, notes };
}

interface TitlePage {
  title: string;
  author: string;
  contact: string;
  bodyFrom: number;
}

function titlePage(lines: readonly string[]): TitlePage {
  const first = /^([A-Za-z ]+):/.exec(lines[0] ?? "");
  if (!first || !TITLE_KEYS.has(first[1].trim().toLowerCase())) return { title: "", author: "", contact: "", bodyFrom: 0 };
  const values = new Map<string, string[]>();
  let key = "";
  let k = 0;
  for (; k < lines.length && lines[k].trim() !== ""; k++) {
    const line = lines[k];
    const m = /^([A-Za-z][A-Za-z ]*):(.*)$/.exec(line);
    if (m && !/^\s/.test(line)) {
      key = m[1].trim().toLowerCase();
      if (!values.has(key)) values.set(key, []);
      if (m[2].trim() !== "") values.get(key)!.push(m[2].trim());
    } else if (key !== "" && line.trim() !== "") values.get(key)!.push(line.trim());
  }
  const of = (name: string) => values.get(name) ?? [];
  const author = of("author").length ? of("author") : of("authors");
  return {
    title: of("title").map(withoutEmphasis).join(" ").replace(/\s+/g, " ").trim(),
    author: author.map(withoutEmphasis).join(" ").trim(),
    contact: of("contact").map(withoutEmphasis).join("\n"),
    bodyFrom: k,
  };
}

const outsideParens = (line: string) => line.replace(/\([^)]*\)/g, "");
const hasLower = (line: string) => /\p{Ll}/u.test(outsideParens(line));

function isCue(line: string): boolean {
  const bare = line.replace(/\s*\^$/, "");
  return /\p{Lu}/u.test(bare) && !hasLower(bare) && !/[.!?:]$/.test(bare);
}

const headingText = (line: string) => line.replace(/\s*#[^#]*#$/, "").trim();

/** The script of a Fountain text; throws `ScriptImportError` with the message to show. */
export function readFountain(source: string): ParsedScript {
  if (source.length > MAX_SCRIPT_CHARS) throw new ScriptImportError(SCRIPT_TOO_LARGE);
  const { text, notes } = cleanText(source);
  const raw = text.split("\n");
  const page = titlePage(raw);
  const lines = raw.slice(page.bodyFrom).map((l) => l.trim());
  const builder = new SceneBuilder();
  let dual = 0;
  let other = 0;
  const blank = (k: number) => k < 0 || k >= lines.length || lines[k] === "" || /^={3,}$/.test(lines[k]);
  const add = (el: ScriptEl, line: string) => builder.add(el, fountainRuns(line));

  for (let k = 0; k < lines.length; k++) {
    const line = lines[k];
    if (blank(k)) continue;
    const afterBlank = blank(k - 1);
    if (line.startsWith("#")) {
      if (!line.startsWith("##")) builder.act(withoutEmphasis(line.slice(1)));
      continue;
    }
    if (/^=[^=]/.test(line)) {
      builder.synopsis(withoutEmphasis(line.slice(1)));
      continue;
    }
    if (line.length > 1 && line.startsWith(">") && line.endsWith("<")) {
      other++;
      add("s-action", line.slice(1, -1).trim());
      continue;
    }
    if (afterBlank && /^\.[^.]/.test(line)) {
      add("s-slug", headingText(line.slice(1)));
      continue;
    }
    if (afterBlank && SLUG_START.test(line + " ")) {
      add("s-slug", headingText(line));
      continue;
    }
    if (line.startsWith(">")) {
      add("s-trans", line.slice(1).trim());
      continue;
    }
    if (afterBlank && blank(k + 1) && / TO:$/.test(line) && !hasLower(line)) {
      add("s-trans", line);
      continue;
    }
    if (line.startsWith("!")) {
      add("s-action", line.slice(1));
      continue;
    }
    if (line.startsWith("@") || (afterBlank && !blank(k + 1) && isCue(line))) {
      let cue = line.startsWith("@") ? line.slice(1).trim() : line;
      if (/\^$/.test(cue)) {
        dual++;
        cue = cue.replace(/\s*\^$/, "");
      }
      add("s-char", cue);
      while (!blank(k + 1)) {
        const next = lines[++k];
        if (/^\(.*\)$/.test(next)) add("s-paren", next);
        else if (next.startsWith("~")) {
          other++;
          add("s-dial", next.slice(1).trim());
        } else add("s-dial", next);
      }
      continue;
    }
    let action = line;
    if (action.startsWith("~")) {
      other++;
      action = action.slice(1).trim();
    }
    const joined = [action];
    while (!blank(k + 1) && !/^(?:\.[^\s]|[>#=!@])/.test(lines[k + 1])) joined.push(lines[++k]);
    builder.add(
      "s-action",
      joined.flatMap((l, j) => (j === 0 ? fountainRuns(l) : [plainRun(" "), ...fountainRuns(l)])),
    );
  }
  const { scenes, acts } = builder.scenesBuilt();
  return { title: page.title, author: page.author, contact: page.contact, paper: null, scenes, acts, notes, dual, other };
}
