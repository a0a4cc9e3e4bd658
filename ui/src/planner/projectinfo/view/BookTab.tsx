// "The book" (one book) or "The books" (several): the project's title, which
// is its file's name, the author and each book's line and title.

import { useState, type ReactNode } from "react";
import type { Board } from "../../model";
import type { BoardRowFacts } from "../model";
import { CommitField, NotYetSections, Row, Section } from "./infoParts";

/** Props of `BookTab`. */
export interface BookTabProps {
  title: string;
  hasFile: boolean;
  books: readonly BoardRowFacts[];
  boards: readonly Board[];
  /** The rename's message, or null when it went through. */
  onRenameProject(name: string): Promise<string | null>;
  onCompileMeta(ids: readonly string[], partial: Record<string, string>): void;
  onRenameBoard(id: string, name: string): void;
  /** The project's place in the writer's Schedule, handed in by the page. */
  wip?: ReactNode;
}

const metaText = (board: Board | undefined, key: string): string => {
  const v = (board?.compileMeta as Record<string, unknown> | null | undefined)?.[key];
  return typeof v === "string" ? v : "";
};

/** The first tab. */
export function BookTab(props: BookTabProps) {
  const { books, boards } = props;
  const [message, setMessage] = useState<string | null>(null);
  const [chosen, setChosen] = useState(0);
  const several = books.length > 1;
  const first = boards.find((b) => b.id === books[0]?.id);
  const chosenBook = books[Math.min(chosen, books.length - 1)];
  const chosenBoard = boards.find((b) => b.id === chosenBook?.id);

  const renameProject = (text: string) => {
    const name = text.trim();
    if (name === "" || name === props.title) return;
    void props.onRenameProject(name).then(setMessage);
  };

  return (
    <div className="qm-info-tab">
      <Row
        label="Title"
        hint={
          !props.hasFile
            ? "Save the project to a file to name it."
            : several
              ? "The series' name, which is also its file's name."
              : "The project's name, which is also its file's name."
        }
      >
        <CommitField label="Title" value={props.title} disabled={!props.hasFile} onCommit={renameProject} />
        {message ? <p className="qm-info-error">{message}</p> : null}
      </Row>
      <Row label="Author" hint={several ? "Every book's author." : undefined}>
        <CommitField
          label="Author"
          value={metaText(first, "author")}
          onCommit={(text) =>
            props.onCompileMeta(several ? books.map((b) => b.id) : books.slice(0, 1).map((b) => b.id), { author: text.trim() })
          }
        />
      </Row>
      {books.length === 0 ? <p className="qm-info-muted">This project has no story board yet.</p> : null}
      {several ? (
        <Section title="Books">
          <div className="qm-info-tiles" role="listbox" aria-label="Books">
            {books.map((b, i) => (
              <button
                key={b.id}
                type="button"
                role="option"
                aria-selected={b.id === chosenBook?.id}
                className={`qm-info-tile${b.id === chosenBook?.id ? " is-chosen" : ""}`}
                onClick={() => setChosen(i)}
              >
                <span className="qm-info-tile-kicker">{b.kicker}</span>
                <strong>{b.name.trim() || "Board"}</strong>
              </button>
            ))}
          </div>
          {chosenBook ? (
            <Row label="Book title" hint="The book's board name, and its title when it is compiled.">
              <CommitField
                label="Book title"
                value={chosenBook.name}
                onCommit={(text) => text.trim() !== "" && props.onRenameBoard(chosenBook.id, text.trim())}
              />
            </Row>
          ) : null}
        </Section>
      ) : null}
      {chosenBook ? (
        <Row label="In a sentence (optional)">
          <CommitField
            label="In a sentence (optional)"
            value={metaText(several ? chosenBoard : first, "logline")}
            onCommit={(text) => props.onCompileMeta([chosenBook.id], { logline: text.trim() })}
          />
        </Row>
      ) : null}
      {props.wip ? <Section title="Work in progress">{props.wip}</Section> : null}
      <NotYetSections items={[["Cover", "Adding a cover"], ...(props.wip ? [] : ([["Work in progress", "Work in progress"]] as const))]} />
    </div>
  );
}
