// Publishing: the author, copyright line and contact block every new compile starts with.

import { resetSettings } from "../../../settingsStore";
import { SettingsGroup } from "../controls/SettingRow";
import { ResetButton, TextRow } from "../controls/rows";
import { setSetting } from "../setSetting";
import type { TabProps } from "./tabProps";

/** The Publishing tab. */
export function PublishingTab({ settings }: TabProps) {
  const p = settings.publishing;
  return (
    <SettingsGroup
      title="Defaults for every compile"
      intro="These fill the Front & Back Matter fields of a new compile so you stop typing them each time. A project can still change them; its own values are saved with the project."
    >
      <TextRow
        label="Author"
        hint="The name on the title page, the running head and the copyright line. Use your pen name here if you publish under one."
        placeholder="Your name"
        value={p.author}
        onChange={(v) => setSetting("publishing", "author", v)}
      />
      <TextRow
        label="Copyright line"
        hint="Use {year} and {author} and they are filled in."
        placeholder="© {year} {author}. All rights reserved."
        value={p.copyrightLine}
        onChange={(v) => setSetting("publishing", "copyrightLine", v)}
      />
      <TextRow
        label="Contact block"
        hint="Top left of the title page: address, email, agent."
        placeholder={"Name\nEmail\nPhone"}
        value={p.contact}
        multiline
        onChange={(v) => setSetting("publishing", "contact", v)}
      />
      <ResetButton label="Clear defaults" onReset={() => resetSettings("publishing")} />
    </SettingsGroup>
  );
}
