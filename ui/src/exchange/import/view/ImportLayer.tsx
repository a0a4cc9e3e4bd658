// What the imports draw over whatever the window shows: the script summary or
// the Scrivener dialog while one waits, the editorial changes of a Word copy,
// and the busy overlay of a long step.

import { useSyncExternalStore, type ReactNode } from "react";
import { pageImports, pageWordRevisions } from "..";
import { EditorialChangesView } from "./EditorialChangesView";
import { ScriptImportSummary } from "./ScriptImportSummary";
import { ScrivenerImportDialog } from "./ScrivenerImportDialog";

const subscribe = (l: () => void) => pageImports.subscribe(l);
const subscribeRevisions = (l: () => void) => pageWordRevisions.subscribe(l);
const flow = pageWordRevisions;

export function ImportLayer({ children }: { children: ReactNode }) {
  const pending = useSyncExternalStore(subscribe, () => pageImports.summary());
  const scriv = useSyncExternalStore(subscribe, () => pageImports.scrivener());
  const working = useSyncExternalStore(subscribe, () => pageImports.working());
  const editorial = useSyncExternalStore(subscribeRevisions, () => flow.current());
  const reading = useSyncExternalStore(subscribeRevisions, () => flow.working());
  const busy = working ?? reading;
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
      {editorial && !editorial.savingAs ? (
        <EditorialChangesView
          state={editorial}
          onSelect={(k) => flow.select(k)}
          onAccept={() => flow.accept()}
          onSkip={() => flow.skip()}
          onAskApply={() => flow.askApply()}
          onCancelApply={() => flow.cancelApply()}
          onApply={() => void flow.apply()}
          onClose={() => flow.close()}
        />
      ) : null}
      {busy ? (
        <div className="qm-import-busy" role="status" aria-live="polite">
          <div className="qm-import-busy-card">{busy}</div>
        </div>
      ) : null}
    </>
  );
}
