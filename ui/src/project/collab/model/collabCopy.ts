// The collaboration copy of the open project: the cleaned name, the file name
// it is offered under, the fingerprint it travels with and its text. Pure:
// the record comes in, the text goes out; nothing is written here.

import { serialiseProjectFile } from "../../record";
import type { BaseSnapshot, CollaboratorBlock } from "../../merge/model";
import { normaliseBaseSnapshot, normaliseCollaborator } from "./collaboratorBlock";
import { COLLABORATOR_FALLBACK, STORY_FALLBACK } from "./collabTexts";

type ProjectRecord = Record<string, unknown>;

/** A text without the characters a file name cannot carry, trimmed. */
export function cleanForFileName(raw: string): string {
  return raw.replace(/[/\\:*?"<>|]/g, "").trim();
}

/** The name a copy is saved under: the entered one cleaned, else "Collaborator". */
export function cleanCollabName(entered: string): string {
  return cleanForFileName(entered) || COLLABORATOR_FALLBACK;
}

/** The first board's name cleaned (else "My Story"), the name and today's date in UTC: "Harbour_Ana_2025-03-01.qlmr". */
export function collabFileName(record: ProjectRecord, name: string, now: number): string {
  const planners = Array.isArray(record.planners) ? record.planners : [];
  const first = planners[0] as { name?: unknown } | undefined;
  const story = cleanForFileName(typeof first?.name === "string" ? first.name : "") || STORY_FALLBACK;
  return `${story}_${name}_${new Date(now).toISOString().slice(0, 10)}.qlmr`;
}

/** What the copy is made from. */
export interface CollabCopyInput {
  /** The open project's record as Save writes it (with its own collaborator block when it has one). */
  record: ProjectRecord;
  /** The name as typed. */
  name: string;
  notes: string;
  /** The material groups left out. */
  unticked: readonly string[];
  now: number;
  strip(record: ProjectRecord, groups: readonly string[]): ProjectRecord;
  fingerprint(record: ProjectRecord): BaseSnapshot;
}

/** The copy: the cleaned name, the suggested file name and the text to write. */
export interface CollabCopy {
  name: string;
  fileName: string;
  text: string;
}

/**
 * The copy's record is the project's, stripped of the unticked groups, with
 * the collaborator block and the fingerprint behind everything else. A copy
 * of a collaboration copy keeps the fingerprint it arrived with, so the
 * merge at home still compares against what was first sent.
 */
export function makeCollabCopy(input: CollabCopyInput): CollabCopy {
  const { record, now } = input;
  const held = normaliseCollaborator(record.collaborator) !== null ? normaliseBaseSnapshot(record.baseSnapshot) : null;
  const own: ProjectRecord = { ...record };
  delete own.collaborator;
  delete own.baseSnapshot;
  const copy = input.unticked.length > 0 ? { ...input.strip(own, input.unticked) } : own;
  // The copy keeps the project's namespace: that is how it is recognised when it comes back.
  if (own.containerId !== undefined && copy.containerId !== own.containerId) copy.containerId = own.containerId;
  const baseSnapshot = held ?? input.fingerprint(copy);
  const name = cleanCollabName(input.name);
  const collaborator: CollaboratorBlock = { name, createdAt: new Date(now).toISOString() };
  const notes = input.notes.trim();
  if (notes !== "") collaborator.sessionNotes = notes;
  return {
    name,
    fileName: collabFileName(record, name, now),
    text: serialiseProjectFile({ ...copy, collaborator, baseSnapshot }),
  };
}
