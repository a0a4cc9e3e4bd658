// The Export dialog: the board's plan in one of eight formats, for the active
// board or (where the format can) every board, and the way on to the Story
// Bible, the Compile dialog and, on the desktop, the Scrivener package.

import { useState } from "react";
import { Modal } from "../../../kit/Modal";
import { EXPORT_FORMATS, type ExportFormat } from "..";
import { ChoiceSwitch } from "./ChoiceSwitch";
import "./exports.css";

export interface ExportDialogProps {
  /** The active board's name in the exports. */
  boardName: string;
  /** How many boards the project has; with more than one the dialog offers all of them. */
  boardCount: number;
  /** True on the desktop, where the Scrivener package can be written. */
  desktop: boolean;
  onExport(format: ExportFormat, allBoards: boolean): void;
  onStoryBible(): void;
  onCompile(): void;
  onScrivener(): void;
  onClose(): void;
}

export function ExportDialog({
  boardName,
  boardCount,
  desktop,
  onExport,
  onStoryBible,
  onCompile,
  onScrivener,
  onClose,
}: ExportDialogProps) {
  const several = boardCount > 1;
  const [allBoards, setAllBoards] = useState(several);
  const all = several && allBoards;
  return (
    <Modal
      title="Export"
      subtitle={`${all ? "All boards" : boardName}: choose a format`}
      onDismiss={onClose}
      closeButton
      width={560}
      className="qm-export"
    >
      {several && (
        <ChoiceSwitch
          label="Boards to export"
          choices={[
            [false, "Active board"],
            [true, "All boards"],
          ]}
          value={allBoards}
          onChange={setAllBoards}
        />
      )}
      <div className="qm-export-formats" data-tour="export-dialog">
        {EXPORT_FORMATS.map((f, i) => {
          const activeOnly = all && !f.allBoards;
          return (
            <button
              key={f.id}
              type="button"
              className={`qm-export-row${activeOnly ? " is-dimmed" : ""}`}
              data-format={f.id}
              data-autofocus={i === 0 ? "" : undefined}
              onClick={() => onExport(f.id, all)}
            >
              <span className="qm-export-row-title">
                {f.title}
                {activeOnly && <span className="qm-export-row-note">Active board only</span>}
              </span>
              <span className="qm-export-row-desc">{f.description}</span>
            </button>
          );
        })}
      </div>
      <div className="qm-export-more">
        <button type="button" className="qm-export-row" data-format="bible" data-tour="export-bible" onClick={onStoryBible}>
          <span className="qm-export-row-title">Story Bible</span>
          <span className="qm-export-row-desc">
            Characters, locations, story threads, chapters and relationships, as a PDF or a Markdown folder
          </span>
        </button>
        <button type="button" className="qm-export-row" data-format="compile" data-tour="export-compile" onClick={onCompile}>
          <span className="qm-export-row-title">Compile Manuscript</span>
          <span className="qm-export-row-desc">
            Submission-ready Word manuscript or EPUB with cover: chapters, designed front &amp; back matter, research beats excluded
          </span>
        </button>
        {desktop && (
          <button type="button" className="qm-export-row" data-format="scrivener" onClick={onScrivener}>
            <span className="qm-export-row-title">Scrivener Project</span>
            <span className="qm-export-row-desc">
              Your project as a .scriv to open in Scrivener: chapters and scenes with their text, synopses and notes, plus characters,
              places and research
            </span>
          </button>
        )}
      </div>
    </Modal>
  );
}
