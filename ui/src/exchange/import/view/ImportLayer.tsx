// What the imports draw over whatever the window shows: the script summary or
// the Scrivener dialog while one waits, and the busy overlay of a long step.

import { useSyncExternalStore, type ReactNode } from "react";
import { pageImports } from "..";
import { ScriptImportSummary } from "./ScriptImportSummary";
import { ScrivenerImportDialog } from "./ScrivenerImportDialog";

const subscribe = (l: () => void) => pageImports.subscribe(l);

export function ImportLayer({ children }: { children: ReactNode }) {
  const pending = useSyncExternalStore(subscribe, () => pageImports.summary());
  const scriv = useSyncExternalStore(subscribe, () => pageImports.scrivener());
  const working = useSyncExternalStore(subscribe, () => pageImports.working());
  return (
    <>
      {children}
      {pending ? (
        <ScriptImportSummary
          text={pending.text}
          onBuild={() => void pageImports.buildScript()}
          onCancel={() => pageImports.dismissSummary()}
        />
      ) : null}
      {scriv ? (
        <ScrivenerImportDialog
          groups={scriv.groups}
          onBuild={(result) => void pageImports.buildScrivener(result)}
          onCancel={() => pageImports.dismissScrivener()}
        />
      ) : null}
      {working ? (
        <div className="qm-import-busy" role="status" aria-live="polite">
          <div className="qm-import-busy-card">{working}</div>
        </div>
      ) : null}
    </>
  );
}
