// The OPML export of a board (or of every board): acts as outlines, scenes
// inside them, stacked cards as their children, prose in `_note`.

import { escapeXml } from "../docx/xmlText";
import { cardProse } from "./sceneProse";
import {
  actBoundaries,
  actNames,
  fileStem,
  isEmptyScene,
  sceneNumber,
  stackName,
  type ExportBoard,
  type ExportScene,
} from "./exportScenes";
import type { ExportFile } from "./boardText";

/** An attribute value: markup characters escaped, line breaks and tabs as character references. */
export function opmlAttr(text: string): string {
  return escapeXml(text.replace(/\r\n?/g, "\n")).replace(/\n/g, "&#10;").replace(/\t/g, "&#9;");
}

const pad = (level: number): string => "  ".repeat(level);

function outline(level: number, text: string, note: string, children: string[]): string[] {
  const attrs = `text="${opmlAttr(text)}"${note !== "" ? ` _note="${opmlAttr(note)}"` : ""}`;
  if (children.length === 0) return [`${pad(level)}<outline ${attrs}/>`];
  return [`${pad(level)}<outline ${attrs}>`, ...children, `${pad(level)}</outline>`];
}

function sceneText(scene: ExportScene): string {
  let text = sceneNumber(scene) + (scene.chLabel ? ` (${scene.chLabel})` : "");
  if (isEmptyScene(scene)) return `${text} (empty)`;
  if (scene.title.trim() !== "") text += `: ${scene.title}`;
  if (scene.slot) text += `: ${scene.slot.name}`;
  return text;
}

function sceneOutline(scene: ExportScene, level: number): string[] {
  const children = scene.stacks.flatMap((s, k) => outline(level + 1, stackName(s, k + 1), cardProse(s.slot, s.note), []));
  return outline(level, sceneText(scene), cardProse(scene.slot, scene.note), children);
}

function actOutlines(
  scenes: readonly ExportScene[],
  markers: readonly number[],
  labels: readonly string[] | null,
  level: number,
): string[] {
  const bounds = actBoundaries(markers, scenes.length);
  const names = actNames(bounds.length - 1, labels);
  const out: string[] = [];
  for (let a = 0; a + 1 < bounds.length; a++) {
    const inAct = scenes.slice(bounds[a], bounds[a + 1]);
    if (inAct.length === 0) continue;
    out.push(
      ...outline(
        level,
        names[a],
        "",
        inAct.flatMap((s) => sceneOutline(s, level + 1)),
      ),
    );
  }
  return out;
}

function opmlDocument(title: string, body: string[]): string {
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<opml version="2.0">',
    "  <head>",
    `    <title>${escapeXml(title)}</title>`,
    "  </head>",
    "  <body>",
    ...body,
    "  </body>",
    "</opml>",
    "",
  ].join("\n");
}

/** One board as OPML, saved as the stem of its name + ".opml". */
export function exportOpml(
  name: string,
  boardNotes: string,
  scenes: readonly ExportScene[],
  markers: readonly number[],
  labels: readonly string[] | null,
): ExportFile {
  const body: string[] = [];
  if (boardNotes.trim() !== "") body.push(...outline(2, "Story Notes", boardNotes.trim(), []));
  body.push(...actOutlines(scenes, markers, labels, 2));
  return { fileName: `${fileStem(name)}.opml`, text: opmlDocument(name, body) };
}

/** Every board as OPML, one outline per board, saved as the project stem + "_all_threads.opml". */
export function exportOpmlAll(boards: readonly ExportBoard[], projectName: string): ExportFile {
  const body = boards.flatMap((b) => outline(2, b.name, b.notes.trim(), actOutlines(b.scenes, b.actMarkers, b.actLabels, 3)));
  return { fileName: `${fileStem(projectName)}_all_threads.opml`, text: opmlDocument(projectName, body) };
}
