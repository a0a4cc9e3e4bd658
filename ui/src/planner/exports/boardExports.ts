// The Export dialog's formats and what each one writes: a text file through
// the save dialog, a printable page through the print opener, or the board
// arc picture.

import {
  downloadCompiled,
  exportImageA3,
  exportImageA4,
  exportOpml,
  exportOpmlAll,
  exportPdfA3Visual,
  exportPdfA4Visual,
  exportPdfData,
  exportText,
  exportTextAll,
  type ExportFile,
} from "../../exchange";
import { exportBoardArcPicture } from "../arcpicture";
import { placeCard, type Board, type SlotSwt } from "../model";
import { exportBoardOf, exportScenesOf, type ObjectsOf, type SummaryOf } from "./model";
import { printHtmlViaIframe } from "../../kit/printPage";

export type ExportFormat = "txt" | "opml" | "pdf-data" | "pdf-a4-visual" | "pdf-a3-visual" | "svg" | "img-a4" | "img-a3";

export interface ExportFormatRow {
  id: ExportFormat;
  title: string;
  description: string;
  /** True when the format can export every board at once. */
  allBoards: boolean;
}

export const EXPORT_FORMATS: readonly ExportFormatRow[] = [
  {
    id: "txt",
    title: "Plain Text",
    description: "Structured text with all scene data · purpose, characters, location, technique",
    allBoards: true,
  },
  {
    id: "opml",
    title: "OPML",
    description: "Export Structure · acts as folders, scenes as documents, stacks as children",
    allBoards: true,
  },
  {
    id: "pdf-data",
    title: "PDF · Data",
    description: "A4 portrait · scene grid with full technique, purpose, and character data",
    allBoards: false,
  },
  { id: "pdf-a4-visual", title: "PDF · A4 Visual", description: "A4 landscape · 8 cards per track with waveform", allBoards: false },
  { id: "pdf-a3-visual", title: "PDF · A3 Visual", description: "A3 landscape · 12 cards per track with waveform", allBoards: false },
  { id: "svg", title: "SVG Image", description: "Wave visualization · all three pacing channels", allBoards: false },
  { id: "img-a4", title: "Image · A4", description: "A4 landscape SVG · cards and waveform tracks", allBoards: false },
  { id: "img-a3", title: "Image · A3", description: "A3 landscape SVG · cards and waveform tracks", allBoards: false },
];

/** What an export reads: the active board, every board in order (the active one live), the choice of all boards and the cards' records. */
export interface BoardExportInput {
  board: Board;
  boards: readonly Board[];
  allBoards: boolean;
  summaryOf: SummaryOf;
  /** The story objects tied to a card, by its uid. */
  objectsOf?: ObjectsOf;
}

/** The active board's name in the exports: its own, else "Arc". */
export function exportName(board: Board): string {
  return typeof board.name === "string" && board.name.trim() !== "" ? board.name : "Arc";
}

function save(file: ExportFile, filterName: string): Promise<boolean> {
  return downloadCompiled(file.text, file.fileName, undefined, filterName);
}

/** Writes the board (or every board, where the format can) in `format`. */
export async function runBoardExport(format: ExportFormat, input: BoardExportInput): Promise<void> {
  const { board, summaryOf, objectsOf } = input;
  const row = EXPORT_FORMATS.find((f) => f.id === format);
  const all = input.allBoards && row?.allBoards === true && input.boards.length > 1;
  const name = exportName(board);
  const notes = typeof board.plannerNotes === "string" ? board.plannerNotes : "";
  const markers = Array.isArray(board.actMarkers) ? board.actMarkers : [];
  const labels = Array.isArray(board.actLabels) ? board.actLabels : null;
  const scenes = () => exportScenesOf(board, summaryOf, objectsOf);
  const projectName = () => exportName(input.boards[0] ?? board);
  switch (format) {
    case "txt":
      await save(
        all
          ? exportTextAll(
              input.boards.map((b) => exportBoardOf(b, summaryOf, objectsOf)),
              projectName(),
            )
          : exportText(name, notes, scenes(), markers, labels),
        "File",
      );
      return;
    case "opml":
      await save(
        all
          ? exportOpmlAll(
              input.boards.map((b) => exportBoardOf(b, summaryOf, objectsOf)),
              projectName(),
            )
          : exportOpml(name, notes, scenes(), markers, labels),
        "OPML Structure",
      );
      return;
    case "pdf-data":
      await printHtmlViaIframe(exportPdfData(name, notes, scenes(), markers, labels));
      return;
    case "pdf-a4-visual":
      await printHtmlViaIframe(exportPdfA4Visual(scenes(), markers, labels, name));
      return;
    case "pdf-a3-visual":
      await printHtmlViaIframe(exportPdfA3Visual(scenes(), markers, labels, name));
      return;
    case "img-a4":
      await save(exportImageA4(scenes(), markers, labels, name), "File");
      return;
    case "img-a3":
      await save(exportImageA3(scenes(), markers, labels, name), "File");
      return;
    case "svg": {
      const swt = Array.isArray(board.slotSwt) ? board.slotSwt : [];
      const cards = board.slotIds.map((kind, i) => {
        const summary = summaryOf(kind);
        return summary ? placeCard(summary, "", (swt[i] as SlotSwt | null) ?? null) : null;
      });
      await exportBoardArcPicture({ board, cards });
      return;
    }
  }
}
