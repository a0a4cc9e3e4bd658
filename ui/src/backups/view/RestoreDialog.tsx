// Restore Earlier Version: the copies of the open project (or, in recovery
// mode, of a file that could not be read), its daily copies, and every
// project's backups on this computer with their removal.

import { useSyncExternalStore } from "react";
import type { BackupEntry, ProjectBackups } from "../../bridge";
import { backupDisplayName } from "../../bridge";
import { Modal } from "../../kit/Modal";
import { formatSize } from "../../project/session";
import {
  CLOSE_LABEL,
  COPIES_HEADING,
  DAILY_HEADING,
  DAILY_LINE_LEAD,
  HIDE_LABEL,
  LEAVE_UNTOUCHED_LABEL,
  LOCAL_ONLY_TEXT,
  LOOKING_TEXT,
  MANAGE_LABEL,
  NEVER_SAVED_TEXT,
  NEWEST_JOIN,
  NEW_FILE_LEAD,
  NEW_FILE_TAIL,
  NEW_FILE_WORDS,
  NO_COPIES_TEXT,
  ON_THIS_MAC_HEADING,
  OPEN_AS_NEW_LABEL,
  OPEN_NOW_MARK,
  PART_JOIN,
  RECOVERY_INTRO,
  RECOVERY_TITLE,
  REMOVE_LABEL,
  REMOVE_STALE_LABEL,
  RESTORE_TITLE,
  UNSAVED_PROJECT_NAME,
  browseIntro,
  copiesText,
  copyName,
  copyRows,
  dailyDay,
  dailyRows,
  formatDay,
  formatMoment,
  newestOf,
  projectsText,
  removeCountLabel,
  removeStaleArmedLabel,
  spacingText,
} from "../model";
import type { RestoreDialogStore, RestoreDialogState, RestoreView } from "../restoreDialog";
import "./restore.css";

/** The rolling spacing and the daily days the introduction names. */
export interface RestoreSpacing {
  backupSpacingMin: number;
  dailyDays: number;
}

export interface RestoreDialogProps {
  store: RestoreDialogStore;
  spacing: RestoreSpacing;
}

/** One copy with its button: its name above, its details below. */
function OpenableRow({ name, bold, detail, onOpen }: { name: string; bold: boolean; detail: string; onOpen: () => void }) {
  return (
    <li className="qm-restore-row">
      <div className="qm-restore-row-text">
        <div className={bold ? "qm-restore-name qm-restore-name-tagged" : "qm-restore-name"}>{name}</div>
        <div className="qm-restore-detail">{detail}</div>
      </div>
      <button type="button" className="qm-button qm-restore-open" onClick={onOpen}>
        {OPEN_AS_NEW_LABEL}
      </button>
    </li>
  );
}

function CopyRow({ entry, onOpen }: { entry: BackupEntry; onOpen: () => void }) {
  const detail = `${formatMoment(entry.ts)}${PART_JOIN}${formatSize(entry.bytes)}`;
  return <OpenableRow name={copyName(entry)} bold={entry.tag !== null} detail={detail} onOpen={onOpen} />;
}

function DailyRow({ entry, onOpen }: { entry: BackupEntry; onOpen: () => void }) {
  return (
    <OpenableRow name={formatDay(dailyDay(entry))} bold={false} detail={`${DAILY_LINE_LEAD}${formatSize(entry.bytes)}`} onOpen={onOpen} />
  );
}

function Copies({ dialog, rows, open }: { dialog: RestoreDialogState; rows: BackupEntry[]; open: (e: BackupEntry) => void }) {
  if (dialog.sourcePath === null) return <p className="qm-restore-note">{NEVER_SAVED_TEXT}</p>;
  if (dialog.loading) return <p className="qm-restore-note">{LOOKING_TEXT}</p>;
  if (rows.length === 0) return <p className="qm-restore-note">{NO_COPIES_TEXT}</p>;
  return (
    <ul className="qm-restore-list">
      {rows.map((e) => (
        <CopyRow key={e.path} entry={e} onOpen={() => open(e)} />
      ))}
    </ul>
  );
}

function SummaryRow({ row, store, view }: { row: ProjectBackups; store: RestoreDialogStore; view: RestoreView }) {
  const own = store.isOpenProject(row.stem);
  const armed = view.armed?.kind === "project" && view.armed.stem === row.stem;
  return (
    <li className="qm-restore-row">
      <div className="qm-restore-row-text">
        <div className="qm-restore-name">
          {backupDisplayName(row.stem)}
          {own ? <span className="qm-restore-muted">{OPEN_NOW_MARK}</span> : null}
        </div>
        <div className="qm-restore-detail">
          {copiesText(row.count)}
          {PART_JOIN}
          {formatSize(row.bytes)}
          {NEWEST_JOIN}
          {formatMoment(row.newestTs)}
        </div>
      </div>
      {own ? null : (
        <button
          type="button"
          className={armed ? "qm-button qm-restore-remove qm-restore-armed" : "qm-button qm-restore-remove"}
          onClick={() => void store.pressRemove(row.stem)}
        >
          {armed ? removeCountLabel(row.count) : REMOVE_LABEL}
        </button>
      )}
    </li>
  );
}

function Management({ store, view }: { store: RestoreDialogStore; view: RestoreView }) {
  const summary = view.summary;
  const total = summary ? summary.reduce((n, r) => n + r.bytes, 0) : 0;
  const stale = summary ? store.staleRows() : [];
  const staleArmed = view.armed?.kind === "stale";
  return (
    <section className="qm-restore-section">
      <h3 className="qm-restore-heading">{ON_THIS_MAC_HEADING}</h3>
      <button type="button" className="qm-button qm-restore-manage" aria-expanded={view.manageOpen} onClick={store.toggleManage}>
        <span>{view.manageOpen ? HIDE_LABEL : MANAGE_LABEL}</span>
        {summary ? (
          <span className="qm-restore-muted">
            {formatSize(total)}
            {PART_JOIN}
            {projectsText(summary.length)}
          </span>
        ) : null}
      </button>
      {view.manageOpen && summary ? (
        <>
          <ul className="qm-restore-list qm-restore-summary">
            {summary.map((row) => (
              <SummaryRow key={row.stem} row={row} store={store} view={view} />
            ))}
          </ul>
          {stale.length > 0 ? (
            <button
              type="button"
              className={staleArmed ? "qm-button qm-restore-stale qm-restore-armed" : "qm-button qm-restore-stale"}
              onClick={() => void store.pressRemoveStale()}
            >
              {staleArmed ? removeStaleArmedLabel(stale.length) : REMOVE_STALE_LABEL}
            </button>
          ) : null}
        </>
      ) : null}
    </section>
  );
}

function Footer({ dialog, rows, onClose }: { dialog: RestoreDialogState; rows: BackupEntry[]; onClose: () => void }) {
  const newest = newestOf(rows);
  return (
    <div className="qm-restore-footer">
      <span className="qm-restore-muted">
        {dialog.sourcePath !== null && !dialog.loading ? (
          <>
            {copiesText(rows.length)}
            {newest !== null ? `${NEWEST_JOIN}${formatMoment(newest)}` : null}
          </>
        ) : null}
      </span>
      <button type="button" className="qm-button qm-button-primary" onClick={onClose}>
        {dialog.mode === "recovery" ? LEAVE_UNTOUCHED_LABEL : CLOSE_LABEL}
      </button>
    </div>
  );
}

/** The dialog, drawn while the store has it open. */
export function RestoreDialog({ store, spacing }: RestoreDialogProps) {
  const view = useSyncExternalStore(store.subscribe, store.getView, store.getView);
  const dialog = view.dialog;
  if (dialog === null) return null;
  const rows = copyRows(dialog.entries);
  const daily = dailyRows(dialog.entries);
  const open = (e: BackupEntry) => void store.openAsNewFile(e);
  const recovery = dialog.mode === "recovery";
  return (
    <Modal
      title={recovery ? RECOVERY_TITLE : RESTORE_TITLE}
      subtitle={dialog.filename ?? UNSAVED_PROJECT_NAME}
      onDismiss={store.close}
      closeButton
      width={600}
      role={recovery ? "alertdialog" : "dialog"}
      className="qm-restore"
    >
      <p className="qm-restore-intro">
        {recovery ? RECOVERY_INTRO : browseIntro(spacingText(spacing.backupSpacingMin), spacing.dailyDays)} {NEW_FILE_LEAD}
        <strong>{NEW_FILE_WORDS}</strong>
        {NEW_FILE_TAIL}
      </p>
      <section className="qm-restore-section">
        <h3 className="qm-restore-heading">{COPIES_HEADING}</h3>
        <Copies dialog={dialog} rows={rows} open={open} />
        <p className="qm-restore-caveat">{LOCAL_ONLY_TEXT}</p>
      </section>
      {daily.length > 0 ? (
        <section className="qm-restore-section">
          <h3 className="qm-restore-heading">{DAILY_HEADING}</h3>
          <ul className="qm-restore-list">
            {daily.map((e) => (
              <DailyRow key={e.path} entry={e} onOpen={() => open(e)} />
            ))}
          </ul>
        </section>
      ) : null}
      <Management store={store} view={view} />
      <Footer dialog={dialog} rows={rows} onClose={store.close} />
    </Modal>
  );
}
