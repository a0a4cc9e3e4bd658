// Schedule: the writer's week, daily words and rests, drawn by the schedule's own section.

import { RegisteredSection } from "../RegisteredSection";
import type { TabProps } from "./tabProps";

/** The Schedule tab. */
export function ScheduleTab({ settings, onClose }: TabProps) {
  return <RegisteredSection id="schedule" settings={settings} onClose={onClose} />;
}
