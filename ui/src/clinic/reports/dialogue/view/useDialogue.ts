// The report's cells, worked out only while it is open and again only when
// the board or the cast changes.

import { useMemo } from "react";
import type { ReportData } from "../../window/model";
import { dialogueCast, dialogueCells, summarise, type DialogueCell } from "../model";

export function useDialogue(data: ReportData) {
  const cast = useMemo(() => dialogueCast(data.characters, data.bios), [data.characters, data.bios]);
  const read = useMemo(() => dialogueCells(data.board, cast), [data.board, cast]);
  const labels = useMemo(() => new Map(data.rows.map((r) => [r.i, r.label])), [data.rows]);
  const sceneLabel = (slot: number): string => labels.get(slot) ?? `scene ${slot + 1}`;
  const summary = useMemo(() => summarise(read.cells, (slot) => `Scene ${labels.get(slot) ?? slot + 1}`), [read.cells, labels]);
  const cells = useMemo(() => read.cells.filter((c): c is DialogueCell => c !== null && c !== "na"), [read.cells]);
  return { cast, cells, skipped: read.skipped, summary, sceneLabel };
}
