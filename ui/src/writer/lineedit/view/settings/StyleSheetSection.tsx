// The Settings dialog's Line Editing style sheet: what Line Editing has been
// told to leave alone, in this project and in all of them, each entry a
// chip that brings its flag back when removed.

import { useSyncExternalStore } from "react";
import type { SettingsSectionProps } from "../../../../settings/dialog/model";
import { updateSettings } from "../../../../settings";
import { emptyLineSheet, lineKeyLabel } from "../../model";
import { pageLineSheet, subscribePageLineSheet } from "../../pageLineSheet";
import "./styleSheet.css";

const NO_SHEET = () => () => undefined;

function Chips({ keys, onRemove }: { keys: readonly string[]; onRemove(key: string): void }) {
  if (keys.length === 0) return <p className="qm-sheet-empty">Empty.</p>;
  return (
    <ul className="qm-sheet-chips">
      {keys.map((k) => (
        <li key={k} className="qm-sheet-chip">
          {lineKeyLabel(k)}
          <button type="button" aria-label={`Remove ${lineKeyLabel(k)}`} onClick={() => onRemove(k)}>
            ×
          </button>
        </li>
      ))}
    </ul>
  );
}

export function StyleSheetSection({ settings }: SettingsSectionProps) {
  const port = useSyncExternalStore(subscribePageLineSheet, pageLineSheet, pageLineSheet);
  const sheet = useSyncExternalStore(port ? port.subscribe : NO_SHEET, () => port?.get() ?? null);
  const allowed = sheet?.allowed.length ?? 0;
  return (
    <div className="qm-sheet">
      <p className="qm-sheet-intro">
        What Line Editing has been told to leave alone. Right-click a flag to add to it. Removing an entry only brings the flag back; your
        text is never changed.
      </p>
      {port && sheet ? (
        <>
          <h4 className="qm-settings-subtitle">This project</h4>
          <Chips keys={sheet.words} onRemove={(k) => port.update((s) => ({ ...s, words: s.words.filter((w) => w !== k) }))} />
        </>
      ) : null}
      <h4 className="qm-settings-subtitle">All my projects</h4>
      <Chips
        keys={settings.writing.lineIgnore}
        onRemove={(k) =>
          updateSettings((s) => ({ ...s, writing: { ...s.writing, lineIgnore: s.writing.lineIgnore.filter((w) => w !== k) } }))
        }
      />
      {port && sheet ? (
        <>
          <h4 className="qm-settings-subtitle">Allowed in one place</h4>
          {allowed === 0 ? (
            <p className="qm-sheet-empty">Nothing allowed yet. Right-click a flag and choose Allow here.</p>
          ) : (
            <div className="qm-sheet-allowed">
              <span>
                {allowed} single flag{allowed === 1 ? "" : "s"} you allowed where {allowed === 1 ? "it stands" : "they stand"} in this
                project.
              </span>
              <button
                type="button"
                className="qm-button"
                onClick={() => port.update((s) => ({ ...s, allowed: [], noAsk: emptyLineSheet().noAsk }))}
              >
                Clear
              </button>
            </div>
          )}
        </>
      ) : null}
    </div>
  );
}
