// The planner page's hold on the Settings dialog: the open tab, the menu's
// Settings and Keyboard Shortcuts answers, and the dialog itself.

import { useCallback, useMemo, useState, type ReactNode } from "react";
import { afterSettingsChoice, afterShortcutsChoice, type SettingsTabId } from "../model/settingsTabs";
import { SettingsDialog } from "./SettingsDialog";

/** What the page gets: the open tab, a way to open a tab, the menu answers and the element to draw. */
export interface SettingsDialogHold {
  tab: SettingsTabId | null;
  /** Opens the dialog on `tab` (the Dashboard's and the Project Info's links), or closes it with null. */
  openTab(tab: SettingsTabId | null): void;
  answers: { openSettings(): void; editShortcuts(): void };
  dialog: ReactNode;
}

/** Keeps the Settings dialog's open tab for the page; `onOpenRestore` opens Restore Earlier Version when it is there. */
export function useSettingsDialog(onOpenRestore?: () => void): SettingsDialogHold {
  const [tab, setTab] = useState<SettingsTabId | null>(null);
  const close = useCallback(() => setTab(null), []);
  const answers = useMemo(
    () => ({
      openSettings: () => setTab(afterSettingsChoice),
      editShortcuts: () => setTab(afterShortcutsChoice),
    }),
    [],
  );
  const dialog = tab ? <SettingsDialog tab={tab} onTab={setTab} onClose={close} onOpenRestore={onOpenRestore} /> : null;
  return { tab, openTab: setTab, answers, dialog };
}
