// The Settings dialog: a sheet over the page with the tab column on the left
// and the chosen tab on the right. Every control applies at once; only the
// Shortcuts tab keeps a draft until its Save.

import { useEffect, useRef, type ComponentType } from "react";
import { keepTabInside } from "../../../kit/focusTrap";
import { useAppSettings } from "../../view/useAppSettings";
import { SETTINGS_TABS, type SettingsTabId } from "../model/settingsTabs";
import { ShortcutsEditor } from "./ShortcutsEditor";
import { AppearanceTab } from "./tabs/AppearanceTab";
import { AutosaveTab } from "./tabs/AutosaveTab";
import { GeneralTab } from "./tabs/GeneralTab";
import { PublishingTab } from "./tabs/PublishingTab";
import { ScheduleTab } from "./tabs/ScheduleTab";
import { SharingTab } from "./tabs/SharingTab";
import type { TabProps } from "./tabs/tabProps";
import { WritingTab } from "./tabs/WritingTab";
import "./settingsDialog.css";

function ShortcutsTab() {
  return <ShortcutsEditor />;
}

const TABS: Record<SettingsTabId, ComponentType<TabProps>> = {
  general: GeneralTab,
  appearance: AppearanceTab,
  writing: WritingTab,
  schedule: ScheduleTab,
  autosave: AutosaveTab,
  sharing: SharingTab,
  publishing: PublishingTab,
  shortcuts: ShortcutsTab,
};

/** Props of `SettingsDialog`. */
export interface SettingsDialogProps {
  tab: SettingsTabId;
  onTab(tab: SettingsTabId): void;
  onClose(): void;
  /** Opens Restore Earlier Version; the dialog closes itself first. */
  onOpenRestore?: () => void;
}

/** The Settings dialog on its open tab. */
export function SettingsDialog({ tab, onTab, onClose, onOpenRestore }: SettingsDialogProps) {
  const settings = useAppSettings();
  const sheet = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    sheet.current?.focus();
    return () => {
      if (before && typeof before.focus === "function" && document.contains(before)) before.focus();
    };
  }, []);

  useEffect(() => {
    content.current?.scrollTo?.({ top: 0 });
  }, [tab]);

  // Escape closes the dialog wherever the focus is (a button that turned
  // disabled leaves it on the page) and goes no further. The shortcuts
  // recorder listens on the window first and keeps its Escape to itself.
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      e.stopPropagation();
      closeRef.current();
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, []);

  const Tab = TABS[tab];
  return (
    <div
      className="qm-settings-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div
        ref={sheet}
        className="qm-settings-sheet"
        role="dialog"
        aria-modal="true"
        aria-labelledby="qm-settings-title"
        tabIndex={-1}
        onKeyDown={(e) => keepTabInside(e, sheet.current)}
      >
        <header className="qm-settings-header">
          <div>
            <h2 id="qm-settings-title" className="qm-settings-title">
              Settings
            </h2>
            <p className="qm-settings-subtitle">Changes apply immediately. Each tab has its own reset.</p>
          </div>
          <button type="button" className="qm-settings-close" aria-label="Close" onClick={onClose}>
            ×
          </button>
        </header>
        <div className="qm-settings-main">
          <nav className="qm-settings-tabs" role="tablist" aria-orientation="vertical" aria-label="Settings">
            {SETTINGS_TABS.map((t) => (
              <button
                key={t.id}
                type="button"
                role="tab"
                aria-selected={t.id === tab}
                data-settings-tab={t.id}
                className={t.id === tab ? "qm-settings-tab qm-settings-tab-on" : "qm-settings-tab"}
                onClick={() => onTab(t.id)}
              >
                {t.label}
              </button>
            ))}
          </nav>
          <div ref={content} className="qm-settings-content" role="tabpanel" data-settings-panel={tab}>
            <Tab settings={settings} onClose={onClose} onOpenRestore={onOpenRestore} />
          </div>
        </div>
      </div>
    </div>
  );
}
