// The connections in play in each scene, read from the Character Motivation
// Matrix: its links, and the typed responses of its perceptions whose focal
// motive still exists, each kept for a scene when two or more of its
// characters stand on the slot's cards.

import type { ConnectionCell, ConnectionKind } from "../../../schedule";
import type { Board } from "../../model/board";

/** One connection before it is matched to scenes. */
export interface MatrixConnection {
  kind: ConnectionKind;
  label: string;
  chars: string[];
}

/** What the strip reads of the characters' records. */
export interface CharacterLinks {
  cmmState: unknown;
  /** Each character's motivation entries. */
  profiles: Readonly<Record<string, readonly unknown[]>>;
}

const KINDS = new Set<string>(["clash", "complement", "mirror", "trigger"]);
const MOTIVE_WORDS: Readonly<Record<string, string>> = { what: "want", ghosts: "ghost" };

type Obj = Record<string, unknown>;
const isObj = (v: unknown): v is Obj => typeof v === "object" && v !== null && !Array.isArray(v);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const kindOf = (v: unknown): ConnectionKind | null => (typeof v === "string" && KINDS.has(v) ? (v as ConnectionKind) : null);

/** A link's characters: its entries, or the two sides an older link names (each only when whole). */
export function linkChars(link: Obj): string[] {
  const entries = Array.isArray(link.entries)
    ? link.entries.filter(isObj).map((e) => text(e.char))
    : (["A", "B"] as const).flatMap((side) =>
        text(link[`char${side}`]) !== "" && text(link[`type${side}`]) !== "" && text(link[`entryId${side}`]) !== ""
          ? [text(link[`char${side}`])]
          : [],
      );
  return [...new Set(entries.filter((c) => c !== ""))];
}

/** A motive's name: "<name> facing the lie", else "<name>’s <word>". */
export function focalLabel(name: string, type: string): string {
  if (type === "facing-lie") return `${name} facing the lie`;
  return `${name}’s ${MOTIVE_WORDS[type] ?? type}`;
}

/** Every connection the matrix holds. */
export function matrixConnections({ cmmState, profiles }: CharacterLinks): MatrixConnection[] {
  if (!isObj(cmmState)) return [];
  const out: MatrixConnection[] = [];
  for (const link of listOf(cmmState.links).filter(isObj)) {
    const kind = kindOf(link.linkType);
    if (!kind) continue;
    const chars = linkChars(link);
    const name = text(link.name).trim();
    out.push({ kind, label: name !== "" ? name : chars.join(" & "), chars });
  }
  for (const item of listOf(cmmState.focusItems).filter(isObj)) {
    const focal = text(item.focalChar);
    const entryId = text(item.focalEntryId);
    const exists = listOf(profiles[focal]).some((e) => isObj(e) && e.id === entryId && entryId !== "");
    if (!exists) continue;
    const motive = focalLabel(focal, text(item.focalType));
    for (const response of listOf(item.responses).filter(isObj)) {
      const kind = kindOf(response.linkType);
      const who = text(response.char);
      if (kind && who !== "") out.push({ kind, label: `${who} on ${motive}`, chars: [focal, who] });
    }
  }
  return out;
}

/** True when the matrix has a link or a response with a link type, so the Connections button is offered. */
export function hasMatrixConnections(records: CharacterLinks): boolean {
  const cmm = records.cmmState;
  if (!isObj(cmm)) return false;
  if (listOf(cmm.links).some((l) => isObj(l) && kindOf(l.linkType) !== null)) return true;
  return listOf(cmm.focusItems).some((i) => isObj(i) && listOf(i.responses).some((r) => isObj(r) && kindOf(r.linkType) !== null));
}

function namesOf(v: unknown): string[] {
  return listOf(v).filter((n): n is string => typeof n === "string" && n !== "");
}

/** The characters on a slot: its card's and its stacked cards', each once. */
function slotCast(board: Board, slot: number): Set<string> {
  const cast = new Set(namesOf(board.sceneChars?.[slot]));
  for (const list of listOf((board.stackChars as unknown[] | undefined)?.[slot])) for (const n of namesOf(list)) cast.add(n);
  return cast;
}

/** The connections in play on each slot of the board, or null where none are. */
export function slotConnections(board: Board, items: readonly MatrixConnection[]): (ConnectionCell | null)[] {
  return board.slotIds.map((_, slot) => {
    if (items.length === 0) return null;
    const cast = slotCast(board, slot);
    const inPlay = items.flatMap((item) => {
      const chars = item.chars.filter((c) => cast.has(c));
      return chars.length >= 2 ? [{ ...item, chars }] : [];
    });
    if (inPlay.length === 0) return null;
    const title = board.titles?.[slot];
    return { title: typeof title === "string" && title.trim() !== "" ? title : "Untitled scene", items: inPlay };
  });
}
