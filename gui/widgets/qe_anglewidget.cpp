#include "gui/widgets/qe_anglewidget.h"

#include <cmath>

#include "core/qe_message.h"
#include "core/qe_round.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_angledial.h"
#include "gui/widgets/qe_textcontrol.h"

static const float kDegreesPerRadian = 57.29578f;
static const float kRadiansPerDegree = 0.017453292f;
static const float kFieldWheelStep = 5.0f;	// degrees a notch

QE_AngleWidget::QE_AngleWidget(int message, bool ticks, int followFlags)
	:
	QE_BaseWidget(false, followFlags),
	fMessage(message)
{
	const int fill = FOLLOW_LEFT | FOLLOW_TOP;
	QE_LayoutView* column = new QE_LayoutView(1, 0, 0, 0, fill);
	fDial = new QE_AngleDial(ticks, MSG_ANGLE_DIAL, fill);
	column->AddChild(fDial, ALIGN_CENTER, 0);
	fField = new QE_TextControl(2 * AngleDialSize(), "0.00", MSG_ANGLE_FIELD, FIELD_UFLOAT,
		fill);
	fField->SetWheelInc(kFieldWheelStep);
	fField->SetConstantMessages(true);
	column->AddChild(fField, ALIGN_CENTER, 0);
	AddChild(column);
}

QE_AngleWidget::~QE_AngleWidget() = default;

void
QE_AngleWidget::SetValue(float radians)
{
	// Near the top of the float range the degrees overflow even where the
	// radians did not.
	float degrees = radians * kDegreesPerRadian;
	if (!std::isfinite(degrees))
		radians = degrees = 0.0f;
	fDial->SetAngle(radians);
	fField->SetValue(degrees);
}

float
QE_AngleWidget::Value() const
{
	return fDial->Angle();
}

void
QE_AngleWidget::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case MSG_ANGLE_FIELD:
			// The field keeps what was typed, 400 too; the needle shows it wrapped.
			fDial->SetAngle(fField->FloatValue() * kRadiansPerDegree);
			Dispatch(fMessage);
			return;
		case MSG_ANGLE_DIAL: {
			// Hundredths of a degree: whole angles show without decimals.
			float degrees = fDial->Angle() * kDegreesPerRadian;
			fField->SetValue(float(RoundToInt(degrees * 100.0f)) * 0.01f);
			Dispatch(fMessage);
			return;
		}
		default:
			QE_BaseWidget::MessageReceived(message);
			return;
	}
}
