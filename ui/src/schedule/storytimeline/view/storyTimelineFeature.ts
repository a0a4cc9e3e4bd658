// The Story Timeline's record in the application's feature list: the owner
// of the date zones, their undo state, the panel on the "timeline" tool and
// the View menu's Story Timeline.

import type { ProjectSessionApi } from "../../../project/session";
import { toggleStoryTimeline, zonesOf } from "..";
import { StoryTimelinePanel } from "./StoryTimelinePanel";

export const storyTimelineFeature = {
  id: "storytimeline",
  owner: (session: ProjectSessionApi) => zonesOf(session).owner(),
  undo: (session: ProjectSessionApi) => [zonesOf(session).undoOwner()],
  panels: [{ id: "timeline" as const, component: StoryTimelinePanel }],
  menu: { storyTimeline: toggleStoryTimeline },
} as const;
