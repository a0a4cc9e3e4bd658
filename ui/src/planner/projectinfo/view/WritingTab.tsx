// "Writing": each book's target (words, or pages for a script) and deadline,
// the ways into the writer's Schedule, and the Writing Record's switch.

import { useState, type ReactNode } from "react";
import type { Board } from "../../model";
import { parseTarget, type BoardRowFacts } from "../model";
import { CommitField, NotYetSections, Row, Section } from "./infoParts";

const PRESETS = [
  ["Flash", 1000],
  ["Short", 7500],
  ["Novella", 30000],
  ["Novel", 90000],
  ["Epic", 150000],
] as const;

/** The ways into the writer's Schedule that the tab offers. */
export interface ProjectInfoSchedule {
  /** Opens the settings at their Schedule section. */
  openSettings(): void;
  /** Shows Today beside the board. */
  openToday(): void;
}

/** A book's target and deadline as the tab changes them. */
export interface TargetEdit {
  targetWordCount?: number | null;
  targetPages?: number | null;
  targetDeadline?: string | null;
}

function BookLength({
  book,
  board,
  named,
  onEdit,
}: {
  book: BoardRowFacts;
  board: Board | undefined;
  named: boolean;
  onEdit: (e: TargetEdit) => void;
}) {
  const [dating, setDating] = useState(false);
  const target = book.pages ? board?.targetPages : board?.targetWordCount;
  const deadline = typeof board?.targetDeadline === "string" && board.targetDeadline !== "" ? board.targetDeadline : null;
  const setTarget = (n: number | null) => onEdit(book.pages ? { targetPages: n } : { targetWordCount: n });
  return (
    <div className="qm-info-length">
      {named ? <h4>{book.name.trim() || "Board"}</h4> : null}
      <Row label="Target" hint={book.pages ? "In pages, measured from the script." : "The same target as Word Count."}>
        {book.pages ? null : (
          <div className="qm-info-presets">
            {PRESETS.map(([label, n]) => (
              <button key={label} type="button" className={`qm-info-chip${target === n ? " is-on" : ""}`} onClick={() => setTarget(n)}>
                {label}
              </button>
            ))}
          </div>
        )}
        <CommitField
          label="Target"
          inputMode="numeric"
          placeholder={book.pages ? "e.g. 105" : "e.g. 85000"}
          value={typeof target === "number" && target > 0 ? String(target) : ""}
          onCommit={(text) => setTarget(parseTarget(text))}
        />
      </Row>
      <Row label="Deadline (optional)" hint="Leave it empty and the book still plans; it just has no finish date.">
        {deadline !== null || dating ? (
          <span className="qm-info-deadline">
            <input
              type="date"
              className="qm-info-field"
              aria-label="Deadline"
              value={deadline ?? ""}
              onChange={(e) => {
                const v = e.target.value;
                if (/^\d{4}-\d{2}-\d{2}$/.test(v)) onEdit({ targetDeadline: v });
              }}
            />
            <button
              type="button"
              className="qm-button"
              onClick={() => {
                setDating(false);
                if (deadline !== null) onEdit({ targetDeadline: null });
              }}
            >
              {deadline !== null ? "Clear" : "Cancel"}
            </button>
          </span>
        ) : (
          <span>
            No deadline.{" "}
            <button type="button" className="qm-info-link" onClick={() => setDating(true)}>
              Set a date
            </button>
          </span>
        )}
      </Row>
    </div>
  );
}

/** The third tab. */
export function WritingTab({
  books,
  boards,
  onEdit,
  record,
  schedule,
}: {
  books: readonly BoardRowFacts[];
  boards: readonly Board[];
  onEdit: (id: string, e: TargetEdit) => void;
  /** The Writing Record's switch, handed in by the page. */
  record?: ReactNode;
  /** Where the Schedule's settings and Today open, handed in by the page. */
  schedule?: ProjectInfoSchedule;
}) {
  const notYet: [string, string][] = [];
  if (!schedule) notYet.push(["Schedule", "The Schedule"]);
  if (!record) notYet.push(["Record", "The Writing Record"]);
  return (
    <div className="qm-info-tab">
      <Section title="Length">
        {books.length === 0 ? <p className="qm-info-muted">This project has no story board yet.</p> : null}
        {books.map((b) => (
          <BookLength
            key={b.id}
            book={b}
            board={boards.find((x) => x.id === b.id)}
            named={books.length > 1}
            onEdit={(e) => onEdit(b.id, e)}
          />
        ))}
      </Section>
      {schedule ? (
        <Section title="Schedule">
          <Row label="Writing days" hint="Shared by all your books.">
            <span>
              <button type="button" className="qm-button" onClick={schedule.openSettings}>
                Schedule settings
              </button>
            </span>
          </Row>
          <Row label="Today and the full Schedule" hint="What to write each day, for every book in production.">
            <span>
              <button type="button" className="qm-button" onClick={schedule.openToday}>
                Open Today
              </button>
            </span>
          </Row>
        </Section>
      ) : null}
      <NotYetSections items={notYet} />
      {record ? (
        <Section title="Record">
          <Row label="Keep a Writing Record" hint="A private, tamper-evident record of how you wrote this project, kept on this Mac.">
            {record}
          </Row>
        </Section>
      ) : null}
    </div>
  );
}
