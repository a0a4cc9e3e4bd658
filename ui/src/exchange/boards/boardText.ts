// The structured plain-text export of a board (or of every board): acts as
// banners, then each scene with its technique, pacing, people, purpose,
// note or list, and stacked cards.

import { SDT, SPEED_GLYPH, isSpeedWord, tensionWord } from "../../library/sdt";
import { cardList, listItemLines, listKindName, listProgress, notePlainParas } from "./sceneProse";
import {
  actBoundaries,
  actNames,
  britishDate,
  fileStem,
  isEmptyScene,
  sceneNumber,
  stackName,
  NOTE_LIST_KIND,
  type ExportBoard,
  type ExportScene,
  type ExportStack,
  type ExportTechnique,
} from "./exportScenes";

/** A file the exports hand to the saver. */
export interface ExportFile {
  fileName: string;
  text: string;
}

const rule = (ch: string, n: number): string => ch.repeat(n);
const LABEL_WIDTH = 12;
const STACK_INDENT = "     ";

function field(label: string, value: string, indent = ""): string {
  return `${indent}${`${label}:`.padEnd(LABEL_WIDTH)}${value}`;
}

function pacingLines(t: ExportTechnique, indent: string): string[] {
  const out: string[] = [];
  if (t.pacingDelta)
    out.push(field(SDT.S.name, `${isSpeedWord(t.pacingDelta) ? `${SPEED_GLYPH[t.pacingDelta]} ` : ""}${t.pacingDelta}`, indent));
  if (t.cognitiveLoad) out.push(field(SDT.D.name, t.cognitiveLoad, indent));
  const tension = tensionWord(t.powerSuspense);
  if (tension) out.push(field(SDT.T.name, tension, indent));
  return out;
}

function placeLines(card: Pick<ExportStack, "status" | "location" | "chars" | "objects">, indent: string): string[] {
  const out: string[] = [];
  if (card.status) out.push(field("Status", card.status, indent));
  if (card.location) out.push(field("Location", card.location, indent));
  if (card.chars.length > 0) out.push(field("Characters", card.chars.join(", "), indent));
  if (card.objects.length > 0) out.push(field("Objects", card.objects.join(", "), indent));
  return out;
}

function listLines(slot: ExportTechnique | null, note: string, indent: string): string[] | null {
  const list = cardList(slot, note);
  if (!list) return null;
  const out = [`${indent}${listKindName(list)}:`, ...listItemLines(list).map((l) => `${indent}  ${l}`)];
  const progress = listProgress(list);
  if (progress) out.push(`${indent}${progress}`);
  return out;
}

function stackLines(stacks: readonly ExportStack[]): string[] {
  if (stacks.length === 0) return [];
  const out = ["", "Stacked Techniques:"];
  stacks.forEach((s, k) => {
    out.push(`  ${k + 1}. ${stackName(s, k + 1)}`);
    if (s.slot && s.slot.kind !== NOTE_LIST_KIND) {
      if (s.slot.categoryName) out.push(field("Category", s.slot.categoryName, STACK_INDENT));
      out.push(...pacingLines(s.slot, STACK_INDENT));
    }
    out.push(...placeLines(s, STACK_INDENT));
    const list = listLines(s.slot, s.note, STACK_INDENT);
    if (list) out.push(...list);
    else {
      const lines = notePlainParas(s.note).flatMap((p) => p.split("\n"));
      if (lines.length > 0) {
        out.push(field("Notes", lines[0], STACK_INDENT));
        for (const l of lines.slice(1)) out.push(`${" ".repeat(STACK_INDENT.length + LABEL_WIDTH)}${l}`);
      }
    }
  });
  return out;
}

function sceneLines(scene: ExportScene): string[] {
  const header = `SCENE ${sceneNumber(scene)}${scene.chLabel ? ` (${scene.chLabel})` : ""}`;
  if (isEmptyScene(scene)) return [header, "(empty)", rule("─", 40)];
  const out = [scene.title.trim() !== "" ? `${header}: ${scene.title}` : header];
  const t = scene.slot;
  const isList = t?.kind === NOTE_LIST_KIND;
  if (t && !isList) {
    out.push(field("Technique", `${t.name} [${t.techniqueNumber ?? ""}]`));
    if (t.categoryName) out.push(field("Category", t.categoryName));
    out.push(...pacingLines(t, ""));
  } else if (!t) out.push("[No technique assigned]");
  if (!isList) {
    out.push(...placeLines(scene, ""));
    const p = scene.purpose;
    if (p && (p.goal || p.conflict || p.outcome)) {
      out.push("Scene Purpose:");
      if (p.goal) out.push(field("Goal", p.goal, "  "));
      if (p.conflict) out.push(field("Conflict", p.conflict, "  "));
      if (p.outcome) out.push(field("Outcome", p.outcome, "  "));
    }
  }
  const list = listLines(t, scene.note, "");
  if (list) out.push("", ...list);
  else {
    const paras = notePlainParas(scene.note);
    if (paras.length > 0) out.push("", "Synopsis:", paras.join("\n\n"));
  }
  out.push(...stackLines(scene.stacks), rule("─", 40));
  return out;
}

function scenesLines(scenes: readonly ExportScene[], markers: readonly number[], labels: readonly string[] | null): string[] {
  const bounds = actBoundaries(markers, scenes.length);
  const names = actNames(bounds.length - 1, labels);
  const out: string[] = [];
  let act = 0;
  scenes.forEach((scene, i) => {
    const starts = i === 0 || bounds.indexOf(i) > 0;
    if (starts) {
      if (i > 0) act++;
      out.push(rule("═", 60), names[act], rule("═", 60), "");
    }
    out.push(...sceneLines(scene), "");
  });
  return out;
}

function notesBlock(label: string, notes: string): string[] {
  const text = notes.trim();
  return text === "" ? [] : [`${label}:`, text, rule("─", 60), ""];
}

/** One board as structured text, saved as the stem of its name + "_arc.txt". */
export function exportText(
  name: string,
  boardNotes: string,
  scenes: readonly ExportScene[],
  markers: readonly number[],
  labels: readonly string[] | null,
  today: Date = new Date(),
): ExportFile {
  const lines = [
    name.toUpperCase(),
    `Story Arc Export · ${britishDate(today)}`,
    rule("─", 60),
    "",
    ...notesBlock("Story Notes", boardNotes),
    ...scenesLines(scenes, markers, labels),
  ];
  return { fileName: `${fileStem(name)}_arc.txt`, text: lines.join("\n") };
}

/** Every board as structured text, one banner per board, saved as the project stem + "_all_threads.txt". */
export function exportTextAll(boards: readonly ExportBoard[], projectName: string, today: Date = new Date()): ExportFile {
  const lines = [projectName.toUpperCase(), `Full Project Export · ${britishDate(today)}`, rule("═", 60), ""];
  boards.forEach((b, k) => {
    lines.push(rule("█", 60), `THREAD ${k + 1}: ${b.name.toUpperCase()}`, rule("█", 60), "");
    lines.push(...notesBlock("Thread Notes", b.notes), ...scenesLines(b.scenes, b.actMarkers, b.actLabels));
  });
  return { fileName: `${fileStem(projectName)}_all_threads.txt`, text: lines.join("\n") };
}
