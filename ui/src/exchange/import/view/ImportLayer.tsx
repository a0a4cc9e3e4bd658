// The script import summary over whatever the window shows, while one waits.

import { useSyncExternalStore, type ReactNode } from "react";
import { pageImports } from "..";
import { ScriptImportSummary } from "./ScriptImportSummary";

export function ImportLayer({ children }: { children: ReactNode }) {
  const pending = useSyncExternalStore(
    (l) => pageImports.subscribe(l),
    () => pageImports.summary(),
  );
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
    </>
  );
}
