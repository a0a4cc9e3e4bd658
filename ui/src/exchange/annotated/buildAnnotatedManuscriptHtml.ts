// The annotated working copy: a print page that sets each paragraph of the
// manuscript beside the notes, stems and story threads tied to it, one row
// per paragraph so a margin note prints on the page of its highlight.
//
// Notes come from project files and collaborators' copies, so each beat's
// HTML is cut to the note allow-list before it is read, every other text is
// escaped, and the page carries no script but the call that prints it.

import { anchorsOf, NOTE_ACTIONS, NOTE_CATEGORIES, type ArcAnchor, type ArcKind } from "../../planner/model";
import {
  BEAT_MARKER_CSS,
  geomFor,
  isScriptEl,
  markerInkCss,
  MARKER_CLASS,
  MARKER_LABEL_ATTR,
  MARKER_REVEAL_ALL,
  MARKER_TARGET_ATTR,
  MARKER_TYPE_ATTR,
  PAGE,
  sanitizeNoteHtml,
  TEXT_WIDTH_IN,
  type ScriptEl,
} from "../../writer/model";
import { escapeXml } from "../docx/xmlText";
import type { Chapter } from "../compile/compileOrder";
import { storyChapters } from "../compile/storyChapters";

/** What the annotated copy is built from. */
export interface AnnotatedInput {
  title: string;
  author: string;
  chapters: readonly Chapter[];
  orientation: "portrait" | "landscape";
  includeDone: boolean;
  boardId: string;
  writingStyle: string;
  /** The project's sticky notes (beat notes and stems). */
  notes: readonly unknown[];
  questions: readonly unknown[];
  plants: readonly unknown[];
  knowledge: readonly unknown[];
  /** A line under the title page's notice, for copies whose page count must not be trusted. */
  pageCountCaveat?: string | null;
  /** The board's card uids by slot and by stack, so an arc note kept under a card's uid finds its slot. */
  slotUids?: readonly (string | null | undefined)[];
  stackUids?: readonly (readonly (string | null | undefined)[] | null | undefined)[];
}

/** One note in a margin. */
interface MarginNote {
  num: number | null;
  ink: string;
  kind: string;
  meta: string;
  title: string;
  /** The thread's note on this slot, with its colour. */
  arc?: { note: string; color: string | null };
  where?: string;
}

type Rec = Record<string, unknown>;

const isRec = (v: unknown): v is Rec => typeof v === "object" && v !== null && !Array.isArray(v);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const esc = (s: string): string => escapeXml(s);

const LEFT_TYPES = new Set(["note", "stem"]);
const CHARACTER_KINDS: Readonly<Record<string, string>> = { motivation: "MOTIVATION", fact: "FACT", backstory: "BACKSTORY" };
const THREAD_KINDS: Readonly<Record<string, string>> = { sq: "STORY QUESTION", plant: "PLANT / PAY-OFF", knowledge: "STORY KNOWLEDGE" };
/** Each marker type of a story thread, its arc kind, and the words of its where-line: at its start, at its end, and "… in" a place. */
const THREADS: readonly { type: string; kind: ArcKind; start: string; end: string; endIn: string }[] = [
  { type: "sq", kind: "sq", start: "Raised here", end: "Answered here", endIn: "Answered in " },
  { type: "plant", kind: "pp", start: "Planted here", end: "Pays off here", endIn: "Pays off in " },
  { type: "knowledge", kind: "kn", start: "Introduced here", end: "Resolved here", endIn: "Resolved in " },
];

/** True when a story thread is finished: answered, paid off, resolved or closed. */
function isClosed(r: Rec): boolean {
  if (r.closed === true || r.done === true || r.resolved === true) return true;
  const status = text(r.status).toLowerCase();
  return ["answered", "paid", "paid-off", "resolved", "closed", "done"].includes(status);
}

function capitalised(s: string): string {
  return s === "" ? "" : s[0].toUpperCase() + s.slice(1);
}

function stickyNote(note: Rec): Omit<MarginNote, "num"> {
  const stem = note.stem !== null && note.stem !== undefined && note.stem !== "";
  const action = NOTE_ACTIONS.find((a) => a.id === note.action);
  const category = NOTE_CATEGORIES.find((c) => c.id === note.category);
  const meta = [category?.label ?? "", note.important === true ? "Important" : ""].filter(Boolean).join(" · ");
  return {
    ink: markerInkCss(stem ? "stem" : "note"),
    kind: stem ? "STEM" : action ? action.label.toUpperCase() : "NOTE",
    meta,
    title: text(note.text),
  };
}

function threadNote(type: string, r: Rec): Omit<MarginNote, "num"> {
  const title = text(r.text) || text(r.question) || text(r.title) || text(r.name) || text(r.label);
  const meta = [capitalised(text(r.type)), capitalised(text(r.status))].filter(Boolean).join(" · ");
  return { ink: markerInkCss(type), kind: THREAD_KINDS[type], meta, title };
}

/** The record lists by id, so that a marker finds what it points at. */
function indexById(list: readonly unknown[]): Map<string, Rec> {
  const out = new Map<string, Rec>();
  for (const r of list) if (isRec(r) && typeof r.id === "string") out.set(r.id, r);
  return out;
}

interface Lookups {
  notes: Map<string, Rec>;
  /** The slot of a card uid on this board, or undefined. */
  slotOfUid: Map<string, number>;
  threads: Record<string, Map<string, Rec>>;
  includeDone: boolean;
  boardId: string;
  /** Where a slot is, for a where-line: its chapter's name, else "scene" and its number. */
  placeOf(slot: number): string;
}

const at = (a: ArcAnchor | null, board: string, slot: number, stack: number | null): boolean =>
  a !== null && a.board === board && a.slot === slot && (a.stack ?? null) === stack;

const HEX_COLOUR = /^#[0-9a-f]{6}$/i;

/**
 * A thread's note on a slot of this board. Keys are read as the arc panel reads them: a "pos:" key of this
 * board or a bare slot number gives its slot, a card uid the slot of that card; where two keys land on one
 * slot the first stands, unless a later one is the uid of one of the thread's own anchors.
 */
function arcNoteOn(kind: ArcKind, r: Rec, slot: number, look: Lookups): MarginNote["arc"] {
  const notes = isRec(r.arcNotes) ? r.arcNotes : null;
  if (!notes) return undefined;
  const { start, mids, end } = anchorsOf(kind, r, look.boardId);
  const own = new Set([start, ...mids, end].map((a) => a?.uid).filter((u): u is string => typeof u === "string"));
  const pos = `pos:${look.boardId}:`;
  let found: { key: string; value: Rec } | null = null;
  for (const [key, value] of Object.entries(notes)) {
    if (!isRec(value)) continue;
    const keySlot = key.startsWith(pos) ? Number(key.slice(pos.length)) : /^\d+$/.test(key) ? Number(key) : look.slotOfUid.get(key);
    if (keySlot !== slot) continue;
    if (found === null || (own.has(key) && !own.has(found.key))) found = { key, value };
  }
  if (!found) return undefined;
  const note = text(found.value.note).trim();
  const color = typeof found.value.color === "string" && HEX_COLOUR.test(found.value.color) ? found.value.color : null;
  return note === "" && color === null ? undefined : { note, color };
}

/** Where a thread's end lies from a marker inside it: "Answered in …" when it ends on another beat of this board. */
function endWhere(type: string, r: Rec, look: Lookups): string | undefined {
  const t = THREADS.find((x) => x.type === type);
  if (!t) return undefined;
  const end = anchorsOf(t.kind, r, look.boardId).end;
  return end && end.board === look.boardId && end.slot !== null ? t.endIn + look.placeOf(end.slot) : undefined;
}

/** The margin note of a marker and its side, or null when its record is gone or finished (without includeDone). */
function markerNote(marker: Element, slot: number, look: Lookups): { side: "left" | "right"; note: Omit<MarginNote, "num"> } | null {
  const type = marker.getAttribute(MARKER_TYPE_ATTR) || "sq";
  const target = marker.getAttribute(MARKER_TARGET_ATTR) ?? "";
  if (LEFT_TYPES.has(type)) {
    const note = look.notes.get(target);
    if (!note || (note.done === true && !look.includeDone)) return null;
    return { side: "left", note: stickyNote(note) };
  }
  if (THREAD_KINDS[type]) {
    const r = look.threads[type].get(target);
    if (!r || (isClosed(r) && !look.includeDone)) return null;
    const kind = THREADS.find((t) => t.type === type)!.kind;
    return { side: "right", note: { ...threadNote(type, r), arc: arcNoteOn(kind, r, slot, look), where: endWhere(type, r, look) } };
  }
  if (CHARACTER_KINDS[type]) {
    return {
      side: "right",
      note: { ink: markerInkCss(type), kind: CHARACTER_KINDS[type], meta: "", title: marker.getAttribute(MARKER_LABEL_ATTR) ?? "" },
    };
  }
  return null;
}

function noteHtml(n: MarginNote): string {
  const head = `<div class="mhead">${n.num === null ? '<span class="mdot"></span>' : `<span class="mnum">${n.num}</span>`}<span class="mkind">${esc(n.kind)}</span></div>`;
  const meta = n.meta ? `<div class="mmeta">${esc(n.meta)}</div>` : "";
  const title = n.title ? `<div class="mtitle">${esc(n.title)}</div>` : "";
  const arc = n.arc ? `<div class="marc"${n.arc.color ? ` style="border-left-color: ${n.arc.color}"` : ""}>${esc(n.arc.note)}</div>` : "";
  const where = n.where ? `<div class="mwhere">${esc(n.where)}</div>` : "";
  return `<div class="mnote" style="--ink: ${n.ink}">${head}${meta}${title}${arc}${where}</div>`;
}

/** Sticky notes pinned to this board at this beat: a stacked beat takes its own, a slot's card those without a stack. */
function sceneNotes(beat: { slotIdx: number; stackIdx: number | null }, input: AnnotatedInput, tagged: Set<string>): MarginNote[] {
  const out: MarginNote[] = [];
  for (const n of input.notes) {
    if (!isRec(n) || n.boardId !== input.boardId || n.slotIndex !== beat.slotIdx) continue;
    const stack = typeof n.stackPos === "number" ? n.stackPos : null;
    if (stack !== beat.stackIdx) continue;
    if (typeof n.id === "string" && tagged.has(n.id)) continue;
    if (n.done === true && !input.includeDone) continue;
    out.push({ num: null, ...stickyNote(n) });
  }
  return out;
}

/**
 * The story threads not tagged inside this beat that raise, develop or end here, with their notes on the
 * slot and where-lines; on the slot's first compiled beat also those with no step on the slot that carry a
 * note for it.
 */
function sceneThreads(
  beat: { slotIdx: number; stackIdx: number | null },
  firstOfSlot: boolean,
  look: Lookups,
  tagged: Set<string>,
): MarginNote[] {
  const out: MarginNote[] = [];
  const onSlot = (a: ArcAnchor | null) => a !== null && a.board === look.boardId && a.slot === beat.slotIdx;
  for (const t of THREADS) {
    for (const [id, r] of look.threads[t.type]) {
      if (tagged.has(id) || (isClosed(r) && !look.includeDone)) continue;
      const { start, mids, end } = anchorsOf(t.kind, r, look.boardId);
      const isStart = at(start, look.boardId, beat.slotIdx, beat.stackIdx);
      const isEnd = at(end, look.boardId, beat.slotIdx, beat.stackIdx);
      const isStep = mids.some((m) => at(m, look.boardId, beat.slotIdx, beat.stackIdx));
      const arc = arcNoteOn(t.kind, r, beat.slotIdx, look);
      const noteOnly = !isStart && !isEnd && !isStep && firstOfSlot && arc !== undefined && ![start, ...mids, end].some(onSlot);
      if (!isStart && !isEnd && !isStep && !noteOnly) continue;
      const endsElsewhere = end && end.board === look.boardId && end.slot !== null && !isEnd ? look.placeOf(end.slot) : null;
      let where: string | undefined;
      if (isEnd) where = t.end;
      else if (isStart) where = t.kind === "pp" && endsElsewhere !== null ? `${t.start} · pays off in ${endsElsewhere}` : t.start;
      else if (endsElsewhere !== null) where = t.endIn + endsElsewhere;
      out.push({ num: null, ...threadNote(t.type, r), arc, where });
    }
  }
  return out;
}

/** Each card uid of the board and its slot. */
function uidSlots(input: AnnotatedInput): Map<string, number> {
  const out = new Map<string, number>();
  (input.slotUids ?? []).forEach((uid, slot) => {
    if (typeof uid === "string" && uid !== "") out.set(uid, slot);
  });
  (input.stackUids ?? []).forEach((stack, slot) => {
    for (const uid of stack ?? []) if (typeof uid === "string" && uid !== "" && !out.has(uid)) out.set(uid, slot);
  });
  return out;
}

/** The top-level blocks of a sanitised note: its block elements, or the whole note as one when it has none. */
function blocksOf(body: HTMLElement): Element[] {
  const blocks = Array.from(body.children).filter((e) => /^(P|DIV|H[1-6]|UL|OL|BLOCKQUOTE|LI)$/.test(e.tagName));
  if (blocks.length > 0) return blocks;
  const wrap = body.ownerDocument.createElement("div");
  while (body.firstChild) wrap.appendChild(body.firstChild);
  body.appendChild(wrap);
  return [wrap];
}

function scriptRules(style: string): string[] {
  const geom = geomFor(style);
  return (Object.keys(geom) as ScriptEl[]).map((el) => {
    const g = geom[el];
    const left = (((g.left - PAGE.left) / TEXT_WIDTH_IN) * 100).toFixed(2);
    const right = (((g.right - PAGE.right) / TEXT_WIDTH_IN) * 100).toFixed(2);
    const rule = [
      g.blankBefore > 0 ? `margin-top: ${(0.55 * g.blankBefore).toFixed(2)}em` : "margin-bottom: 2pt",
      `padding-left: ${left}%`,
      `padding-right: ${right}%`,
    ];
    if (g.caps) rule.push("text-transform: uppercase");
    if (g.italic) rule.push("font-style: italic");
    if (g.rightAlign) rule.push("text-align: right");
    if (g.center) rule.push("text-align: center");
    return `.prose.${el} { ${rule.join("; ")}; }`;
  });
}

/** The annotated working copy as one standalone HTML page. */
export function buildAnnotatedManuscriptHtml(input: AnnotatedInput): string {
  const look: Lookups = {
    notes: indexById(input.notes),
    threads: { sq: indexById(input.questions), plant: indexById(input.plants), knowledge: indexById(input.knowledge) },
    includeDone: input.includeDone,
    boardId: input.boardId,
    slotOfUid: uidSlots(input),
    placeOf: (slot) => {
      const chapter = input.chapters.find((c) => c.name && c.beats.some((b) => b.slotIdx === slot));
      return chapter?.name ?? `scene ${slot + 1}`;
    },
  };
  const scriptLike = input.writingStyle === "script" || input.writingStyle === "play";
  const parts: string[] = [];
  const slotsSeen = new Set<number>();
  for (const chapter of storyChapters(input.chapters)) {
    if (chapter.name) parts.push(`<h2 class="chap">${esc(chapter.name)}</h2>`);
    for (const beat of chapter.beats) {
      const doc = new DOMParser().parseFromString("<!doctype html><html><body></body></html>", "text/html");
      doc.body.innerHTML = sanitizeNoteHtml(beat.html ?? "");
      const markers = Array.from(doc.body.querySelectorAll(`span.${MARKER_CLASS}`));
      for (const m of markers) m.setAttribute("data-slot", String(beat.slotIdx));
      const tagged = new Set(markers.map((m) => m.getAttribute(MARKER_TARGET_ATTR) ?? "").filter(Boolean));
      let scene = sceneNotes(beat, input, tagged);
      const firstOfSlot = !slotsSeen.has(beat.slotIdx);
      slotsSeen.add(beat.slotIdx);
      let sceneRight = sceneThreads(beat, firstOfSlot, look, tagged);
      for (const block of blocksOf(doc.body)) {
        if ((block.textContent ?? "").trim() === "") continue;
        const left: MarginNote[] = [];
        const right: MarginNote[] = [];
        let num = 0;
        for (const marker of Array.from(block.querySelectorAll(`span.${MARKER_CLASS}`))) {
          const found = markerNote(marker, beat.slotIdx, look);
          if (!found) continue;
          num += 1;
          const sup = doc.createElement("sup");
          sup.className = "mref";
          sup.textContent = String(num);
          marker.after(sup);
          (found.side === "left" ? left : right).push({ num, ...found.note });
        }
        left.unshift(...scene);
        right.unshift(...sceneRight);
        scene = [];
        sceneRight = [];
        const el = Array.from(block.classList).find((c) => isScriptEl(c));
        const proseClass = scriptLike && el ? `prose ${el}` : "prose";
        parts.push(
          `<div class="row"><aside class="mleft">${left.map(noteHtml).join("")}</aside><div class="${proseClass}">${block.outerHTML}</div><aside class="mright">${right.map(noteHtml).join("")}</aside></div>`,
        );
      }
    }
  }

  const landscape = input.orientation === "landscape";
  const caveat = input.pageCountCaveat?.trim() ? `<br>${esc(input.pageCountCaveat.trim())}` : "";
  const author = input.author.trim() ? `<p class="author">${esc(input.author.trim())}</p>` : "";
  const css = [
    // Browsers leave out backgrounds when printing, and every highlight is a background: keep them.
    "* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }",
    `@page { size: letter ${landscape ? "landscape" : "portrait"}; margin: 0.5in; }`,
    "body { margin: 0; font-family: Georgia, serif; color: #111; }",
    ".title { padding-top: 2in; text-align: center; break-after: page; }",
    ".title h1 { font-size: 26pt; font-weight: normal; margin: 0 0 12pt; }",
    ".title .author { font-size: 13pt; margin: 0 0 18pt; }",
    ".title .notice { font-style: italic; }",
    "h2.chap { font-size: 15pt; font-weight: normal; text-align: center; margin: 18pt 0 12pt; }",
    `.row { display: grid; grid-template-columns: ${landscape ? "2in 1fr 2in" : "1.5in 1fr 1.5in"}; gap: 14px; break-inside: avoid; page-break-inside: avoid; }`,
    ".prose { font-size: 11.5pt; line-height: 1.55; }",
    ".prose > * { margin: 0 0 0.5em; }",
    ...(scriptLike ? scriptRules(input.writingStyle) : []),
    ".mnote { font-family: Helvetica, Arial, sans-serif; border-left: 2px solid var(--ink); padding: 2px 0 2px 6px; margin-bottom: 6px; }",
    ".mhead { display: flex; gap: 4px; align-items: center; }",
    ".mnum, .mkind { font-size: 6.5pt; color: var(--ink); font-weight: bold; letter-spacing: 0.04em; }",
    ".mdot { width: 5px; height: 5px; border-radius: 50%; background: var(--ink); }",
    ".mmeta { font-size: 7pt; color: #555; }",
    ".mtitle { font-size: 8.5pt; }",
    ".marc { font-size: 8pt; border-left: 2px solid #999; padding-left: 4px; margin-top: 2px; }",
    ".mwhere { font-size: 7.5pt; color: #555; font-style: italic; }",
    "sup.mref { font-family: Helvetica, Arial, sans-serif; font-size: 6.5pt; }",
    BEAT_MARKER_CSS,
  ];
  return [
    "<!doctype html>",
    '<html lang="en">',
    "<head>",
    '<meta charset="utf-8">',
    `<title>${esc(input.title.trim() || "Manuscript")}</title>`,
    `<style>\n${css.join("\n")}\n</style>`,
    "</head>",
    `<body class="${MARKER_REVEAL_ALL}">`,
    `<section class="title"><h1>${esc(input.title.trim() || "Manuscript")}</h1>${author}<p class="notice">Annotated working copy. Not for submission.${caveat}</p></section>`,
    parts.join("\n"),
    '<script>window.addEventListener("load",function(){window.print();});</script>',
    "</body>",
    "</html>",
  ].join("\n");
}
