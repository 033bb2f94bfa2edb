// gui/widgets/qe_anglewidget.h: QE_AngleWidget, a direction editor: an angle
// dial above a number field in degrees. The program's angles are radians;
// the widget takes and answers radians and only shows degrees. A change
// through the dial or the field sends the widget's message up the view chain.
#pragma once

#include "gui/widgets/qe_basewidget.h"

class QE_AngleDial;
class QE_TextControl;

// Between the widget's parts.
enum {
	MSG_ANGLE_DIAL = -1000,
	MSG_ANGLE_FIELD = -1001
};

class QE_AngleWidget : public QE_BaseWidget {
public:
	// Not buffered; the dial and the field sit centred in a column, whose
	// size the widget takes in the layout pass. The field reads "0.00".
	QE_AngleWidget(int message, bool ticks, int followFlags);
	~QE_AngleWidget() override;

	// The dial and the field keep each other in step and the widget's
	// message follows; every other message goes on up the chain.
	void MessageReceived(const QE_Message& message) override;

	// The dial wraps the angle, the field shows it unwrapped in degrees;
	// sends nothing. An angle that is not finite in degrees is taken as 0.
	void SetValue(float radians);
	float Value() const;	// radians in [0, 2 pi)

	QE_AngleDial* Dial() const { return fDial; }
	QE_TextControl* Field() const { return fField; }
	int Message() const { return fMessage; }

private:
	int fMessage;
	QE_AngleDial* fDial;		// not owned: a view of the widget's column
	QE_TextControl* fField;		// not owned: a view of the widget's column
};
