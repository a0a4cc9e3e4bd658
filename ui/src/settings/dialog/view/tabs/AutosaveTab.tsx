// Autosave & Backup: when the open file saves itself, how backups are
// spaced and kept, the extra folder for each day's copy, and the way into
// Restore Earlier Version.

import { hostPickFolder } from "../../../../bridge";
import { AUTOSAVE_INTERVALS, BACKUP_SPACINGS, DAILY_BACKUP_DAYS } from "../../../model/defaultSettings";
import { shortFolder } from "../../model/folderLabel";
import { SettingRow, SettingsGroup } from "../controls/SettingRow";
import { ChoiceRow, SwitchRow } from "../controls/rows";
import { setSetting } from "../setSetting";
import type { TabProps } from "./tabProps";

function minutesLabel(min: number): string {
  return min % 60 === 0 ? `${min / 60}h` : `${min}m`;
}

const GAPS = AUTOSAVE_INTERVALS.map((value) => ({ value, label: minutesLabel(value) }));
const SPACINGS = BACKUP_SPACINGS.map((value) => ({ value, label: minutesLabel(value) }));
const DAYS = DAILY_BACKUP_DAYS.map((value) => ({ value, label: `${value} days` }));

/** The Autosave & Backup tab. */
export function AutosaveTab({ settings, onClose, onOpenRestore }: TabProps) {
  const a = settings.autosave;
  const chooseFolder = async () => {
    const picked = await hostPickFolder();
    if (picked) setSetting("autosave", "backupFolder", picked);
  };
  return (
    <>
      <SettingsGroup title="Autosave">
        <SwitchRow
          label="Save the open file automatically"
          hint="A save lands a few seconds after you stop editing. Every write is atomic, so a crash leaves the old file or the new one, never a torn one."
          checked={a.enabled}
          onChange={(v) => setSetting("autosave", "enabled", v)}
        />
        <ChoiceRow
          label="Longest gap without a save"
          hint="Continuous typing never goes idle, so this is the ceiling: a save is forced once this much time has passed."
          options={GAPS}
          value={a.intervalMin}
          onChange={(v) => setSetting("autosave", "intervalMin", v)}
        />
      </SettingsGroup>
      <SettingsGroup title="Auto Backup">
        <ChoiceRow
          label="Spacing between backups"
          hint="Whole-file copies of the project, kept on this Mac only. Ten rolling copies per project, plus the file as you opened it, a copy before any Clear and one a day. Copies open as new files and never overwrite the original."
          options={SPACINGS}
          value={a.backupSpacingMin}
          onChange={(v) => setSetting("autosave", "backupSpacingMin", v)}
        />
        <ChoiceRow
          label="Keep a copy from each day for"
          hint="One copy a day, taken before that day's first save and kept apart from the rolling copies, so you can always go back days, not only hours."
          options={DAYS}
          value={a.dailyDays}
          onChange={(v) => setSetting("autosave", "dailyDays", v)}
        />
        <SettingRow
          label="Also keep each day's copy in"
          hint="A folder you choose, such as one in Dropbox or iCloud, so your work survives losing this Mac. Each project gets its own folder inside Quillmere Backups. Quillmere only ever adds to it and never deletes anything there."
        >
          <span className="qm-settings-folder">
            {a.backupFolder ? (
              <span className="qm-settings-folder-path" title={a.backupFolder}>
                {shortFolder(a.backupFolder)}
              </span>
            ) : null}
            <button type="button" className="qm-settings-button" onClick={() => void chooseFolder()}>
              {a.backupFolder ? "Change…" : "Choose folder…"}
            </button>
            {a.backupFolder ? (
              <button type="button" className="qm-settings-button" onClick={() => setSetting("autosave", "backupFolder", null)}>
                Stop
              </button>
            ) : null}
          </span>
        </SettingRow>
        <SettingRow
          label="Restore an earlier version"
          hint="Lists every copy of the open project, and manages the backups of every project on this Mac."
        >
          {onOpenRestore ? (
            <button
              type="button"
              className="qm-settings-button"
              onClick={() => {
                onClose();
                onOpenRestore();
              }}
            >
              Restore Earlier Version…
            </button>
          ) : (
            <span className="qm-settings-missing">Restore Earlier Version is not available in this version yet.</span>
          )}
        </SettingRow>
      </SettingsGroup>
    </>
  );
}
