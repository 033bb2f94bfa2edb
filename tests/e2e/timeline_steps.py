"""The Timeline's time field as the journeys type into it: a click in the field, Ctrl+A, the
text and Return. Places are in the Timeline window's own pixels."""

TIME_FIELD = (100, 10)             # inside the Timeline's time field


def type_frame(t, timeline, text):
    t.click(timeline, *TIME_FIELD)
    t.key(timeline, "ctrl+a")
    if text.startswith("-"):
        t.key(timeline, "minus")
        text = text[1:]
    t.type(timeline, text)
    t.key(timeline, "Return")
