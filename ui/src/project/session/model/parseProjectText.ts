// The first gate of every open: the size, JSON, the shape of a project and
// its version member. The format number is never compared; a file is taken
// by its shape.

import {
  MAX_PROJECT_DEPTH,
  MAX_PROJECT_TEXT,
  NOT_A_PROJECT,
  TOO_DEEP_MESSAGE,
  boardWithoutCards,
  notABoard,
  tooLargeMessage,
} from "./sessionTexts";
import { isPlainObject } from "../../../kit/json";

/** What the gate made of a text. */
export type ParsedProject =
  | { kind: "ok"; record: Record<string, unknown> }
  | { kind: "too-large"; message: string }
  /** Nested deeper than the session could ever write back. */
  | { kind: "too-deep"; message: string }
  /** Not JSON, no version, or not shaped as a project; `reason` is for the console. */
  | { kind: "invalid"; reason: string };

/** The first shape failure of a parsed value, or null when it is shaped as a project. */
export function projectShapeProblem(value: unknown): string | null {
  if (!isPlainObject(value)) return NOT_A_PROJECT;
  const boards = value.planners;
  // A `planners` that is not a list is replaced by one fresh board later on.
  if (!Array.isArray(boards)) return null;
  for (let i = 0; i < boards.length; i++) {
    const board = boards[i];
    if (!isPlainObject(board)) return notABoard(i + 1);
    if (!Array.isArray(board.slotIds)) return boardWithoutCards(i + 1);
  }
  return null;
}

/** True when lists and objects nest more than `limit` levels anywhere in `value`; walks without recursion. */
export function nestsDeeperThan(value: unknown, limit: number): boolean {
  const stack: Array<[unknown, number]> = [[value, 1]];
  while (stack.length > 0) {
    const [v, depth] = stack.pop()!;
    if (v === null || typeof v !== "object") continue;
    if (depth > limit) return true;
    for (const child of Array.isArray(v) ? v : Object.values(v)) {
      if (child !== null && typeof child === "object") stack.push([child, depth + 1]);
    }
  }
  return false;
}

/** The text read as a project record, or why it cannot be one. Nothing else is touched. */
export function parseProjectText(text: string): ParsedProject {
  if (text.length > MAX_PROJECT_TEXT) return { kind: "too-large", message: tooLargeMessage(text.length) };
  let value: unknown;
  try {
    value = JSON.parse(text) as unknown;
  } catch {
    return { kind: "invalid", reason: "not JSON" };
  }
  if (nestsDeeperThan(value, MAX_PROJECT_DEPTH)) return { kind: "too-deep", message: TOO_DEEP_MESSAGE };
  const problem = projectShapeProblem(value);
  if (problem !== null) return { kind: "invalid", reason: problem };
  const record = value as Record<string, unknown>;
  // false, 0, "" and null all count as no version.
  if (!record.version) return { kind: "invalid", reason: "no version" };
  return { kind: "ok", record };
}
