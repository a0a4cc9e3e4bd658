// One recent project on the Welcome screen: a click opens it; its edit menu
// renames it in place or shows it in the file manager; "✕" takes it off the
// list. A file that is gone is dimmed and does not open, but can be removed.

import { useRef, useState, type KeyboardEvent } from "react";
import { IconPaths } from "../../kit/Icon";
import { usePressOutside } from "../../kit/usePressOutside";
import type { RecentProjectEntry } from "../../project/session";
import { recentEditedLine, recentSummaryLine, recentTileName, recentTooltip } from "../model";
import { ProjectFileIcon } from "./ProjectFileIcon";
import { RenameField } from "./RenameField";

const PENCIL = ["M4 20h4L19 9l-4-4L4 16z", "M13.5 6.5l4 4"];
const CROSS = ["M6 6l12 12", "M18 6L6 18"];

/** What a recent tile does. */
export interface RecentTileActions {
  open(entry: RecentProjectEntry): void;
  /** Renames the file; null on success, else the message to show. */
  rename(entry: RecentProjectEntry, name: string): Promise<string | null>;
  /** Shows the file in the file manager; false when that failed. */
  reveal(entry: RecentProjectEntry): Promise<boolean>;
  remove(entry: RecentProjectEntry): void;
}

/** Props of `RecentTile`. */
export interface RecentTileProps {
  entry: RecentProjectEntry;
  actions: RecentTileActions;
  /** The locale the word count is grouped by. */
  locale?: string;
}

/** The tile of one recent project. */
export function RecentTile({ entry, actions, locale }: RecentTileProps) {
  const [renaming, setRenaming] = useState(false);
  const [menuOpen, setMenuOpen] = useState(false);
  const [revealFailed, setRevealFailed] = useState(false);
  const menuRef = useRef<HTMLDivElement>(null);
  usePressOutside(menuRef, menuOpen, () => setMenuOpen(false));
  const missing = entry.notFound === true;
  const name = recentTileName(entry);
  const edited = missing ? null : recentEditedLine(entry.savedAt);

  const open = () => {
    if (!missing && !renaming) actions.open(entry);
  };
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.target !== e.currentTarget || (e.key !== "Enter" && e.key !== " ")) return;
    e.preventDefault();
    open();
  };

  return (
    <div
      className={`qr-recent-tile qm-welcome-recent${missing ? " qm-welcome-recent-missing" : ""}`}
      role="button"
      tabIndex={missing ? -1 : 0}
      aria-disabled={missing || undefined}
      title={recentTooltip(entry)}
      data-recent-path={entry.path}
      onClick={open}
      onKeyDown={onKeyDown}
    >
      <ProjectFileIcon missing={missing} />
      <div className="qm-welcome-recent-text">
        {renaming ? (
          <RenameField current={name} rename={(n) => actions.rename(entry, n)} onClose={() => setRenaming(false)} />
        ) : (
          <div className="qm-welcome-recent-name">{name}</div>
        )}
        <div className={missing ? "qm-welcome-recent-missing-line" : "qm-welcome-recent-summary"}>{recentSummaryLine(entry, locale)}</div>
        {edited !== null ? <div className="qm-welcome-recent-edited">{edited}</div> : null}
        {revealFailed ? <div className="qm-welcome-recent-note">The file manager could not be opened on this file.</div> : null}
      </div>
      <div className="qm-welcome-recent-controls" onClick={(e) => e.stopPropagation()} onKeyDown={(e) => e.stopPropagation()}>
        {!missing && !renaming ? (
          <div
            ref={menuRef}
            className="qm-welcome-recent-edit"
            onMouseLeave={() => setMenuOpen(false)}
            onKeyDown={(e) => {
              if (e.key === "Escape") setMenuOpen(false);
            }}
          >
            <button
              type="button"
              className="qr-recent-remove qm-welcome-recent-button"
              title="Edit"
              aria-label="Rename or show in Finder"
              aria-haspopup="menu"
              aria-expanded={menuOpen}
              onClick={() => setMenuOpen((o) => !o)}
            >
              <IconPaths paths={PENCIL} size={14} strokeWidth={2} />
            </button>
            {menuOpen ? (
              <div className="qm-welcome-recent-menu" role="menu">
                <button
                  type="button"
                  role="menuitem"
                  onClick={() => {
                    setMenuOpen(false);
                    setRevealFailed(false);
                    setRenaming(true);
                  }}
                >
                  Rename project…
                </button>
                <button
                  type="button"
                  role="menuitem"
                  onClick={() => {
                    setMenuOpen(false);
                    void actions.reveal(entry).then((ok) => setRevealFailed(!ok));
                  }}
                >
                  Show in Finder
                </button>
              </div>
            ) : null}
          </div>
        ) : null}
        <button
          type="button"
          className="qr-recent-remove qm-welcome-recent-button"
          title="Remove from recents"
          aria-label="Remove from recents"
          onClick={() => actions.remove(entry)}
        >
          <IconPaths paths={CROSS} size={14} strokeWidth={2.2} />
        </button>
      </div>
    </div>
  );
}
