// The questions the board asks before a step that loses writing or cannot be
// undone: deleting a card, removing a track, moving a card to another board,
// Clear Track and Start Fresh, placing a card parked in the Card Dock. Each
// request becomes the texts and choices of one modal card.

import type { TransitPlace, TransitRef } from "../dnd/model/dragTypes";

/** A question the page has open. */
export type PlannerQuestion =
  | { kind: "delete-pinned"; slot: number; notes: number; stems: number }
  | { kind: "delete-writing"; slot: number; title: string | null }
  | { kind: "remove-track"; trackKey: number; title: string; cards: number; orphan: boolean }
  | { kind: "move-to-board"; slot: number; targetId: string; targetName: string; cardTitle: string; chapter: string | null }
  | { kind: "clear-track-select" }
  | { kind: "clear-track"; title: string | null; cards: number; backupNote: boolean }
  | { kind: "start-fresh"; backupNote: boolean }
  | { kind: "backup-failed"; then: "clear-track" | "start-fresh" }
  | {
      kind: "place-transit";
      place: TransitPlace;
      transit: TransitRef;
      cardTitle: string;
      sourceName: string;
      /** The card's chapter this board already has (the target is no stack), or null. */
      chapter: string | null;
      join: boolean;
      /** Why the last try placed nothing, or null. */
      error: string | null;
    };

/** The answer a choice gives. */
export type QuestionChoice =
  | "cancel"
  | "keep-notes"
  | "delete-notes"
  | "delete-card"
  | "remove-label"
  | "keep-scenes"
  | "delete-scenes"
  | "join-chapter"
  | "without-chapter"
  | "move-card"
  | "ok"
  | "clear-track"
  | "start-fresh"
  | "move-here"
  | "copy-here";

/** One button of a question. */
export interface QuestionButton {
  choice: QuestionChoice;
  label: string;
  /** A line under the label, or nothing. */
  hint?: string;
  /** The button's tooltip. */
  tooltip?: string;
  tone?: "danger" | "primary";
}

/** What a question card shows. */
export interface QuestionCard {
  title: string;
  paragraphs: { text: string; tone?: "danger" | "muted" }[];
  buttons: QuestionButton[];
}

const BACKUP_SENTENCE = " A copy of the project as it is now is kept under File ▸ Auto Backup ▸ Restore Earlier Version.";

function plural(n: number, one: string): string {
  return `${n} ${one}${n === 1 ? "" : "s"}`;
}

function pinnedCount(notes: number, stems: number): string {
  const parts: string[] = [];
  if (notes > 0) parts.push(plural(notes, "note"));
  if (stems > 0) parts.push(plural(stems, "stem"));
  return parts.join(" and ");
}

/** The texts and choices of a question. */
export function questionCard(q: PlannerQuestion): QuestionCard {
  switch (q.kind) {
    case "delete-pinned": {
      const count = pinnedCount(q.notes, q.stems);
      const many = q.notes + q.stems !== 1;
      const them = many ? "them" : "it";
      return {
        title: "Delete this card?",
        paragraphs: [{ text: `${count} ${many ? "are" : "is"} pinned to it. Choose what happens to ${them}.` }],
        buttons: [
          {
            choice: "keep-notes",
            label: `Keep ${them}`,
            hint: `Deletes the card and returns ${count} to the tray, unlinked from any beat.`,
          },
          { choice: "delete-notes", label: `Delete ${them} too`, hint: `Removes the card and ${count}.`, tone: "danger" },
          { choice: "cancel", label: "Cancel" },
        ],
      };
    }
    case "delete-writing":
      return {
        title: q.title ? `Delete “${q.title}”?` : "Delete this card?",
        paragraphs: [{ text: "Everything written on it goes too. Undo brings it back." }],
        buttons: [
          { choice: "cancel", label: "Cancel" },
          { choice: "delete-card", label: "Delete the card", tone: "danger" },
        ],
      };
    case "remove-track":
      if (q.orphan) {
        return {
          title: `Remove “${q.title}”?`,
          paragraphs: [{ text: "This removes the Orphan Scenes track name. Its scenes stay on the board and join the track before it." }],
          buttons: [
            { choice: "cancel", label: "Cancel" },
            { choice: "remove-label", label: "Remove label", tone: "primary" },
          ],
        };
      }
      return {
        title: `Remove “${q.title}”?`,
        paragraphs: [{ text: `This track has ${plural(q.cards, "card")}. Choose what happens to ${q.cards === 1 ? "it" : "them"}.` }],
        buttons: [
          {
            choice: "keep-scenes",
            label: "Keep the scenes",
            hint: "Removes the track and moves its cards into Orphan Scenes. Nothing is lost.",
          },
          {
            choice: "delete-scenes",
            label: "Delete the track and its scenes",
            hint: `Permanently removes the track and all ${plural(q.cards, "card")}. This cannot be undone.`,
            tone: "danger",
          },
          { choice: "cancel", label: "Cancel" },
        ],
      };
    case "move-to-board": {
      const paragraphs: QuestionCard["paragraphs"] = [
        { text: `“${q.cardTitle || "Untitled"}” moves to the Orphan Scenes track there, with everything on it.` },
      ];
      const buttons: QuestionButton[] = [];
      if (q.chapter !== null) {
        paragraphs.push({ text: `That board already has “${q.chapter}”.` });
        buttons.push(
          { choice: "join-chapter", label: `Join “${q.chapter}”`, tone: "primary" },
          { choice: "without-chapter", label: "Arrive without a chapter" },
        );
      } else {
        buttons.push({ choice: "move-card", label: "Move card", tone: "primary" });
      }
      paragraphs.push({ text: "You can’t undo this with ⌘Z. To undo it, move the card back.", tone: "muted" });
      return { title: `Move to “${q.targetName}”?`, paragraphs, buttons: [{ choice: "cancel", label: "Cancel" }, ...buttons] };
    }
    case "clear-track-select":
      return {
        title: "Select a track first",
        paragraphs: [{ text: "Clear Track removes one track. Select the track you want to clear, then choose Clear Track again." }],
        buttons: [{ choice: "ok", label: "OK", tone: "primary" }],
      };
    case "clear-track": {
      const cards = q.cards > 0 ? ` and the ${plural(q.cards, "card")} in it` : "";
      return {
        title: `Clear ${q.title ?? "this track"}?`,
        paragraphs: [
          {
            text:
              `This removes the whole track${cards}, along with anything written on them. Other tracks are untouched. You can undo up to 10× with ⌘Z.` +
              (q.backupNote ? BACKUP_SENTENCE : ""),
          },
        ],
        buttons: [
          { choice: "cancel", label: "Cancel" },
          { choice: "clear-track", label: "Clear track", tone: "danger" },
        ],
      };
    }
    case "start-fresh":
      return {
        title: "Start fresh?",
        paragraphs: [
          {
            text:
              "This wipes everything: all boards, tracks, scene cards, characters, locations and notes, and resets to a single blank planner. You can undo it with ⌘Z." +
              (q.backupNote ? BACKUP_SENTENCE : ""),
          },
        ],
        buttons: [
          { choice: "cancel", label: "Cancel" },
          { choice: "start-fresh", label: "Start fresh", tone: "danger" },
        ],
      };
    case "place-transit":
      return placeTransitCard(q);
    case "backup-failed":
      // The backup promised by the question above could not be written; nothing is cleared without the writer knowing.
      return {
        title: "The backup copy could not be made",
        paragraphs: [
          { text: "Quillmere could not keep a copy of the project before clearing, so Restore Earlier Version will not have it." },
          { text: "You can still undo with ⌘Z while the project stays open.", tone: "muted" },
        ],
        buttons: [
          { choice: "cancel", label: "Cancel" },
          q.then === "clear-track"
            ? { choice: "clear-track", label: "Clear track anyway", tone: "danger" }
            : { choice: "start-fresh", label: "Start fresh anyway", tone: "danger" },
        ],
      };
  }
}

function placeTransitCard(q: Extract<PlannerQuestion, { kind: "place-transit" }>): QuestionCard {
  const paragraphs: QuestionCard["paragraphs"] = [{ text: `From “${q.sourceName}”, with everything on it.` }];
  const buttons: QuestionButton[] = [];
  if (q.chapter !== null) {
    paragraphs.push({ text: `This board already has “${q.chapter}”.` });
    buttons.push(
      { choice: "join-chapter", label: `Join “${q.chapter}”`, tone: q.join ? "primary" : undefined },
      { choice: "without-chapter", label: "Arrive without a chapter", tone: q.join ? undefined : "primary" },
    );
  }
  if (q.error !== null) paragraphs.push({ text: q.error, tone: "danger" });
  paragraphs.push({ text: "A move can’t be undone with ⌘Z. To undo it, move the card back.", tone: "muted" });
  buttons.push(
    { choice: "cancel", label: "Cancel" },
    { choice: "copy-here", label: "Copy", tooltip: "A new card of its own. The original and its arc steps stay where they are." },
    {
      choice: "move-here",
      label: "Move",
      tone: "primary",
      tooltip: "It leaves its board. You can't undo this with ⌘Z; move it back instead.",
    },
  );
  return { title: `Place “${q.cardTitle || "this card"}” here?`, paragraphs, buttons };
}
