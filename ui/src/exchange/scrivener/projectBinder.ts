// The whole binder of a package: the first board as the manuscript, the cast
// and the places as documents, the other boards, the arc records and the
// board notes as research, and the trash.

import { isPlainObject } from "../../kit/json";
import type { Board } from "../../planner/model";
import { BACKSTORY_CATEGORIES, BIO_FIELDS, FACT_CATEGORIES, MOTIVATION_TYPES } from "../../characters/model";
import { ENTRY_FIELDS, normaliseLocationProfiles } from "../../locations/model";
import { arcTypeOf, type ArcKind } from "../../clinic/arcs/model";
import { binderItem, type BinderItem } from "./binderItem";
import { boardBinder } from "./boardBinder";
import { labelled, lineParas, noteParas } from "./scrivParas";
import { splitStickyNotes, stickyParas } from "./stickyParas";
import type { RtfPara } from "./scrivRtf";

/** What a package is made of: the boards in order (the first is the manuscript) and the project's held values by key. */
export interface ScrivProject {
  boards: readonly Board[];
  values: Readonly<Record<string, unknown>>;
}

const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" && Number.isFinite(v) ? String(v) : "");
const records = (v: unknown): Record<string, unknown>[] => (Array.isArray(v) ? v.filter(isPlainObject) : []);
const capitalise = (s: string): string =>
  s
    .split("-")
    .map((p) => p.charAt(0).toUpperCase() + p.slice(1))
    .join(" ");
const heading = (t: string): RtfPara => ({ text: t, kind: "h" });

function nameMap(v: unknown): Record<string, unknown> {
  return isPlainObject(v) ? v : {};
}

function categoryLabel(list: readonly { id: string; label: string }[], id: string): string {
  return list.find((c) => c.id === id)?.label ?? capitalise(id);
}

function characterItem(name: string, values: ScrivProject["values"], uuid: () => string): BinderItem {
  const paras: RtfPara[] = [];
  const bio = nameMap(values.charBios)[name];
  const bioLines = isPlainObject(bio)
    ? BIO_FIELDS.flatMap((f) => (text(bio[f.key]).trim() !== "" ? [labelled(`${f.label}:`, text(bio[f.key]).trim())] : []))
    : [];
  if (bioLines.length > 0) paras.push(heading("Details"), ...bioLines);
  const motivations = records(nameMap(values.charProfiles)[name]);
  for (const m of MOTIVATION_TYPES) {
    const entries = motivations.filter((e) => e.type === m.type && text(e.text).trim() !== "");
    if (entries.length > 0) paras.push(heading(m.label), ...entries.flatMap((e) => lineParas(e.text)));
  }
  for (const [title, key, cats] of [
    ["Facts", "charFacts", FACT_CATEGORIES],
    ["Backstory", "charBackstory", BACKSTORY_CATEGORIES],
  ] as const) {
    const entries = records(nameMap(values[key])[name]).filter((e) => text(e.text).trim() !== "");
    if (entries.length === 0) continue;
    paras.push(heading(title));
    for (const e of entries) {
      const cat = text(e.category);
      paras.push(cat !== "" ? labelled(`${categoryLabel(cats, cat)}:`, text(e.text).trim()) : { text: text(e.text).trim(), kind: "p" });
    }
  }
  return binderItem(uuid(), "Text", name, { text: paras, notes: noteParas(nameMap(values.charNotes)[name]), compile: false });
}

/** Every character that has motivations, a bio, facts or backstory, in that order of discovery. */
export function packageCharacters(values: ScrivProject["values"]): string[] {
  const seen = new Set<string>();
  for (const key of ["charProfiles", "charBios", "charFacts", "charBackstory"])
    for (const name of Object.keys(nameMap(values[key]))) seen.add(name);
  return [...seen];
}

function placeItems(project: ScrivProject, uuid: () => string): BinderItem[] {
  const first = project.boards[0];
  const profiles = normaliseLocationProfiles(project.values.locationProfiles);
  return Object.entries(profiles).map(([place, profile]) => {
    const paras: RtfPara[] = lineParas(profile.notes);
    for (const field of ENTRY_FIELDS) {
      const entries = profile.entries.filter((e) => e.field === field.id && e.text.trim() !== "");
      if (entries.length > 0) paras.push(heading(field.label), ...entries.flatMap((e) => lineParas(e.text)));
    }
    const set = first
      ? first.slotIds.flatMap((_, i) => {
          const at = Array.isArray(first.slotLocations) ? first.slotLocations[i] : null;
          return typeof at === "string" && at.trim() === place ? [text(first.titles?.[i]).trim() || `Scene ${i + 1}`] : [];
        })
      : [];
    if (set.length > 0) paras.push(heading("Scenes set here"), ...set.map((t): RtfPara => ({ text: t, kind: "kv" })));
    return binderItem(uuid(), "Text", place, { text: paras, compile: false });
  });
}

const ARC_POINTS: Readonly<Record<ArcKind, readonly (readonly [string, string])[]>> = {
  sq: [
    ["raisedAt", "raised in"],
    ["answeredAt", "answered in"],
  ],
  pp: [
    ["plantedAt", "planted in"],
    ["payoffAt", "paid off in"],
  ],
  kn: [
    ["raisedAt", "raised in"],
    ["resolvedAt", "resolved in"],
  ],
};

function arcParas(kind: ArcKind, items: unknown, first: Board | undefined): RtfPara[] {
  const sceneTitle = (slot: number) => text(first?.titles?.[slot]).trim() || `Scene ${slot + 1}`;
  return records(items).flatMap((item) => {
    const type = arcTypeOf(kind, item.type);
    const typeLabel = type.known ? type.label : capitalise(text(item.type));
    let line = `${typeLabel} · ${capitalise(text(item.status))}`;
    for (const [field, words] of ARC_POINTS[kind]) {
      const slot = item[field];
      if (typeof slot === "number" && Number.isInteger(slot) && slot >= 0) line += ` · ${words} ${sceneTitle(slot)}`;
    }
    return [
      heading(text(kind === "sq" ? item.text : item.name).trim() || "Untitled"),
      { text: line, kind: "kv" as const },
      ...lineParas(item.notes),
    ];
  });
}

/** The binder of the whole project. */
export function projectBinder(project: ScrivProject, uuid: () => string): BinderItem[] {
  const [first, ...others] = project.boards;
  const unplaced: RtfPara[] = [];
  const binderOf = (board: Board) => {
    const { placed, unplaced: loose } = splitStickyNotes(board.stickyNotes);
    if (loose.length > 0) unplaced.push(heading(text(board.name) || "Board"), ...stickyParas(loose));
    return boardBinder(board, { uuid, placed });
  };
  const manuscript = binderItem(uuid(), "DraftFolder", "Manuscript", { children: first ? binderOf(first) : [] });
  const characters = binderItem(uuid(), "Folder", "Characters", {
    icon: "Characters",
    compile: false,
    children: packageCharacters(project.values).map((n) => characterItem(n, project.values, uuid)),
  });
  const places = binderItem(uuid(), "Folder", "Places", { icon: "Locations", compile: false, children: placeItems(project, uuid) });
  const boards = others.map((b) => binderItem(uuid(), "Folder", `Board: ${text(b.name)}`, { compile: false, children: binderOf(b) }));

  const research: BinderItem[] = [];
  const doc = (title: string, paras: RtfPara[]) => {
    if (paras.length > 0) research.push(binderItem(uuid(), "Text", title, { text: paras, compile: false }));
  };
  doc("Story Questions", arcParas("sq", project.values.storyQuestions, first));
  doc("Plants & Payoffs", arcParas("pp", project.values.plantPayoffs, first));
  doc("Story Knowledge", arcParas("kn", project.values.knowledgeItems, first));
  doc("Board notes", [...lineParas(first?.plannerNotes), ...unplaced]);

  return [
    manuscript,
    characters,
    places,
    ...boards,
    binderItem(uuid(), "ResearchFolder", "Research", { children: research }),
    binderItem(uuid(), "TrashFolder", "Trash"),
  ];
}
